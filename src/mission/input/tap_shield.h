#pragma once

#include "engine/physics/collider.h"

namespace game {

/// An endless sheet over the interface, which keeps fingers from all but one opening. It stops taps
/// on what lies behind it, and touches in any TouchZone. Only one may be shown at a time.
class TapShield : public engine::Collider {
 public:
  /// Stops taps in the opening as well, but not touches.
  bool isShut = true;

  /// Whether a shield is showing and has no opening at this point of the interface.
  static bool Covers(engine::Vec2 point);

  /// An empty `opening` leaves none.
  void OpenAt(engine::Rect opening);
  engine::Vec3 WorldCentre() const override { return Owner()->Position(); }

 private:
  std::optional<Crossing> Cross(const engine::Ray& local, float maxDistance) const override;
  bool IsOpenAt(engine::Vec2 point) const;

  static inline engine::Ref<TapShield> latest_;

  engine::Rect opening_;
};

}  // namespace game
