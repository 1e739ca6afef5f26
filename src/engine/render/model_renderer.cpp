/*
 * Puts models, their points and their blob shadows on scene objects. AddModel has to come before
 * AddPoint, which reads the renderer's model and animator.
 */
#include "engine/render/model_renderer.h"

#include "engine/animation/animator.h"
#include "engine/render/canvas.h"

namespace engine {

Ref<ModelRenderer> AddModel(Ref<GameObject> object, std::string_view name,
                            std::string_view firstState) {
  const std::shared_ptr<const Model> model = LoadModel(name);
  const Ref<ModelRenderer> renderer = object->Add<ModelRenderer>(model);
  if (!model->rig.bones.empty()) {
    // This pointer to the rig shares ownership of the whole model, so the rig can't be freed while
    // the animator holds it.
    renderer->animator =
        object->Add<Animator>(std::shared_ptr<const Rig>(model, &model->rig), firstState);
  }
  return renderer;
}

Ref<GameObject> AddPoint(Ref<ModelRenderer> renderer, std::string_view point) {
  const Point& place = renderer->model->PointNamed(point);
  const Ref<GameObject> child = renderer->Owner()->AddChild(place.name);
  child->SetLocalPose(place.pose);
  // A point without a bone, or on a model without an animator, simply stays a child at its local
  // pose.
  if (renderer->animator && !place.bone.empty()) renderer->animator->Attach(child, place.bone);
  return child;
}

void BlobShadow::Paint(Canvas& canvas) const {
  constexpr float kDarkness = 0.62f;
  // Enough to lie over sleepers and uneven ground when seen from a standing height.
  constexpr float kClearance = 0.25f, kClearancePerMetre = 0.07f;

  const Pose& pose = Owner()->WorldPose();
  const Vec3 half = Vec3(size.x, 0, size.y) * pose.scale / 2.f;
  const Quad quad =
      Quad::Around(pose.position, Owner()->Right() * half.x, Owner()->Forward() * half.z);
  const Canvas::Viewer& viewer = canvas.GetViewer();
  // Seen from 10 away, the patch is brought 0.25 + 0.7 = 0.95 nearer.
  const float clearance =
      kClearance + kClearancePerMetre * glm::distance(viewer.position, pose.position);
  // Only the alpha of the shown colour counts, since the ink is black: a half faded renderer gives
  // 0.31 where the clarity is 1.
  const float alpha = kDarkness * ShownColor().a * canvas.Clarity(pose.position);
  canvas.AddBlob(viewer.Nearer(quad, clearance), Ink(kBlack.WithAlpha(alpha)));
}

}  // namespace engine
