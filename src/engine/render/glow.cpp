/*
 * Each Paint builds one quad from the owner's world pose and the viewer's axes, and hands it to
 * the canvas with the shown colour as ink.
 */
#include "engine/render/glow.h"

#include "engine/assets/atlas.h"
#include "engine/render/canvas.h"

namespace engine {

void Glow::Paint(Canvas& canvas) const {
  const Canvas::Viewer& viewer = canvas.GetViewer();
  const Pose& pose = Owner()->WorldPose();
  const float radius = size * pose.scale.x / 2;
  const Quat turn = AngleAxis(angle, viewer.forward);
  const Quad quad =
      Quad::Around(pose.position, turn * viewer.right * radius, turn * viewer.up * radius);
  canvas.AddPicture(FindPicture(sprite), viewer.Nearer(quad, radius / 2), Ink(ShownColor(), 1));
}

void Beam::Paint(Canvas& canvas) const {
  const Pose& pose = Owner()->WorldPose();
  // Half the ribbon: a length of 4 at scale 1 gives 2, so the centre lies 2 ahead and the quad
  // starts at the object.
  const Vec3 along = Owner()->Forward() * length * pose.scale.z / 2.f;
  const Vec3 centre = pose.position + along;
  const Vec3 across = Normalized(glm::cross(along, canvas.GetViewer().Toward(centre)));
  canvas.AddPicture(FindPicture(sprite),
                    Quad::Around(centre, across * width * pose.scale.x / 2.f, along),
                    Ink(ShownColor(), 1));
}

}  // namespace engine
