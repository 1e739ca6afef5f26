#pragma once

#include "enemies/props/fragile_prop.h"
#include "engine/animation/curve.h"

namespace game {

/// From the start of a thrower's "Throw" state to the release, and from there to the next throw.
inline constexpr float kThrowWindUp = 1.15f;
inline constexpr float kThrowRecovery = 3;

/// A projectile. It arcs towards the player and cannot miss, but it can be shot down.
class ThrowObject : public FragileProp {
 public:
  /// The model, which spins.
  engine::Ref<engine::GameObject> Object;
  using Needs = engine::Needs<&ThrowObject::Object>;
  /// The height of the arc, over 0 to 1 of the flight.
  engine::Curve animationCurve;
  engine::Template DestroyParticle;
  float DMG = 1;

  void Start() override;

 private:
  void Break() override { LeaveBehind(DestroyParticle); }
  engine::Routine Position();
  engine::Routine Rotation();
};

}  // namespace game
