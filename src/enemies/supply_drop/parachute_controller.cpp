/*
 * Steers a falling box by its drag alone, chosen each frame from its distance to a ground point
 * that is looked up once at the start.
 */
#include "enemies/supply_drop/parachute_controller.h"

#include "enemies/surroundings.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float kGroundSearchLength = 50;
constexpr float kOpenHeight = 40;
constexpr float kFoldHeight = 10;
constexpr float kUnfoldSeconds = 0.5f;

constexpr float kFreeFallDrag = 0.1f;
constexpr float kOpenDrag = 3;
constexpr float kFoldedDrag = 0.01f;

}  // namespace

void ParachuteController::Start() {
  rig_ = Owner()->Get<engine::Body>();
  Parachute->SetLocalScale(Vec3(0));
  // If the search finds no ground, distances are measured from the world's origin.
  PointOnGround_ = PointBelow(Owner()->Position(), TaggedCollider("Ground"), kGroundSearchLength)
                       .value_or(Vec3(0));
}

void ParachuteController::Update() {
  // This is the straight-line distance, so sideways drift counts as height too.
  const float height = glm::distance(PointOnGround_, Owner()->Position());
  if (height > kOpenHeight) {
    rig_->drag = kFreeFallDrag;
  } else {
    SetOpen(height > kFoldHeight);
  }

  // The countdown pauses while the box moves, but does not start over.
  if (rig_->velocity == Vec3(0)) TimeOnGround -= engine::time::Delta();
  if (TimeOnGround < 0) engine::Destroy(Owner());
}

void ParachuteController::SetOpen(bool open) {
  rig_->drag = open ? kOpenDrag : kFoldedDrag;
  for (const auto& animator : {AnimParachute, AnimBox}) animator->Play(open ? "Anim" : "Empty");
  // Drag and animation are set on every call, but the scaling starts only when the state changes;
  // otherwise each frame would begin a new tween.
  if (std::exchange(open_, open) == open) return;
  engine::tween::ScaleTo(Parachute, Vec3(open ? 1.f : 0.f), {.time = kUnfoldSeconds});
}

}  // namespace game
