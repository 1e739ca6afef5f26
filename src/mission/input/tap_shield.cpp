/*
 * Blocks physics rays and touches with one plane that has a rectangular opening: OpenAt records
 * the opening and makes its shield the current one, Covers answers for touches, and Cross answers
 * for rays.
 */
#include "mission/input/tap_shield.h"

namespace game {

bool TapShield::Covers(engine::Vec2 point) {
  return latest_ && latest_->IsLive() && !latest_->IsOpenAt(point);
}

void TapShield::OpenAt(engine::Rect opening) {
  latest_ = this;
  opening_ = opening;
}

bool TapShield::IsOpenAt(engine::Vec2 point) const {
  return !opening_.IsEmpty() && opening_.Contains(point);
}

std::optional<TapShield::Crossing> TapShield::Cross(const engine::Ray& local,
                                                    float maxDistance) const {
  if (local.direction.z <= 0) return std::nullopt;
  // The sheet is the local plane z = 0, so a ray from z = -5 with direction z 0.5 meets it at
  // distance 10.
  const float distance = -local.origin.z / local.direction.z;
  if (distance < 0 || distance > maxDistance) return std::nullopt;
  const engine::Vec3 point = Owner()->WorldPose().Apply(local.origin + local.direction * distance);
  if (!isShut && IsOpenAt(point)) return std::nullopt;
  return Crossing{distance, -engine::kForward};
}

}  // namespace game
