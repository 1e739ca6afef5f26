/*
 * Captures a camera for one viewport: its axes, combined matrix, pixel scale, frustum planes and
 * light. The constructor works these out once, and the queries use them to project points, cull
 * boxes and clip objects. SetViewport and SetScissor pass pixel rectangles to GL, cutting
 * fractions off.
 */
#include "engine/render/gl/view.h"

#include <algorithm>

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/handle.h"
#include "engine/widgets/clip_rect.h"

namespace engine::gl {
namespace {

/// A neutral key light from over the camera's left shoulder, and no haze.
Lighting::Look StudioLook(Quat cameraRotation) {
  return {.towardSun = cameraRotation * Vec3(-0.55f, 0.6f, -0.58f),
          .sun = Rgb(0xf0e4d0),
          .skyAmbient = Rgb(0x7c8490),
          .groundAmbient = Rgb(0x504840),
          .hazeStart = 1e5f,
          .hazeEnd = 2e5f};
}

}  // namespace

View::View(const Camera& camera, const Rect& viewport) : viewport(viewport) {
  const GameObject& eye = *camera.Owner();
  viewer = {eye.Position(), eye.Right(), eye.Up(), eye.Forward(), camera.orthographic};
  const Mat4 projection = camera.ProjectionMatrix(viewport.Size().x / viewport.Size().y);
  viewProjection = projection * camera.ViewMatrix();
  // With a projection scale of 2 and a viewport 600 high, this is 600 pixels per unit at depth 1;
  // PixelsPerUnit divides it by depth in perspective.
  pixelsPerUnit_ = projection[1][1] * viewport.Size().y / 2;
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside where w + x and w - x are both at least 0, and likewise for y and z. The
    // planes are not normalised, which is enough for Sees, as it tests signs.
    planes_[2 * axis] = glm::row(viewProjection, 3) + glm::row(viewProjection, axis);
    planes_[2 * axis + 1] = glm::row(viewProjection, 3) - glm::row(viewProjection, axis);
  }

  const bool inStudio = camera.orthographic || Lighting::Roster().empty();
  look = inStudio ? StudioLook(eye.Rotation()) : Lighting::Roster().front()->look;
  // ShadowMap's fitting takes y as the sine of the sun's height, which holds for a unit vector.
  look.towardSun = Normalized(look.towardSun);
}

Vec2 View::ToPixels(Vec3 point) const {
  // The point has to be in front of a perspective camera, since w is 0 level with the eye and
  // negative behind it.
  const Vec4 clip = viewProjection * Vec4(point, 1);
  return viewport.Centre() + Vec2(clip) / clip.w * viewport.Size() / 2.f;
}

float View::PixelsPerUnit(float depth) const {
  return viewer.orthographic ? pixelsPerUnit_ : pixelsPerUnit_ / std::max(depth, 1e-3f);
}

// The columns of `halfAxes` run from the box's centre to its faces. A box is rejected when it lies
// wholly outside one plane, so one near a corner of the view may pass although it is out of sight.
bool View::Sees(Vec3 centre, const glm::mat3& halfAxes) const {
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    const Vec3 reach = glm::abs(Vec3(plane) * halfAxes);
    return glm::dot(plane, Vec4(centre, 1)) + reach.x + reach.y + reach.z >= 0;
  });
}

Rect View::ScissorFor(const GameObject& object) const {
  const std::optional<Rect> clip = ClipRect::Around(object);
  if (!clip) return viewport;
  // The clip rectangle has no depth of its own, so it is projected at the object's z.
  const float z = object.Position().z;
  return viewport.Intersection(
      {glm::round(ToPixels({clip->min, z})), glm::round(ToPixels({clip->max, z}))});
}

void SetViewport(const Rect& pixels) {
  glViewport(int(pixels.min.x), int(pixels.min.y), int(pixels.Size().x), int(pixels.Size().y));
  // This resets the scissor too, so a narrower one has to be set afterwards.
  SetScissor(pixels);
}

void SetScissor(const Rect& pixels) {
  glScissor(int(pixels.min.x), int(pixels.min.y), int(pixels.Size().x), int(pixels.Size().y));
}

}  // namespace engine::gl
