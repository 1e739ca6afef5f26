#include "engine/physics/body.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

/// The height of the first thing under `from`, within `reach`, that is not a part of `body`.
std::optional<float> FloorBelow(GameObject& body, Vec3 from, float reach) {
  std::optional<float> floor;
  for (Collider* collider : Collider::Roster()) {
    GameObject& object = *collider->Owner();
    if (object.GetLayer() != kWorldLayer || object.Root() == body.Root()) continue;
    const auto hit = collider->Raycast({from, -kUp}, reach);
    if (hit && (!floor || hit->point.y > *floor)) floor = hit->point.y;
  }
  return floor;
}

}  // namespace

void Body::FixedStep() {
  if (resting_ && velocity == Vec3(0)) return;
  if (useGravity) velocity.y -= kGravity * time::kFixedStep;
  velocity *= Clamp01(1 - drag * time::kFixedStep);

  // Looking from a little higher up also finds a slope that it has drifted into.
  constexpr float kStepUp = 0.5f;
  const Vec3 step = velocity * time::kFixedStep;
  Vec3 position = Owner()->Position() + step;
  const float lift = kStepUp - step.y;
  const auto floor =
      step.y < 0 ? FloorBelow(*Owner(), position + kUp * lift, lift + restHeight) : std::nullopt;
  resting_ = floor.has_value();
  if (floor) {
    position.y = *floor + restHeight;
    velocity = Vec3(0);
  }
  Owner()->SetPosition(position);
}

}  // namespace engine
