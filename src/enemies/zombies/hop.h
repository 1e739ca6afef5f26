#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class Animator;
class Curve;
}  // namespace engine

/// A zombie's hop.
namespace game::hop {

inline constexpr float kCrouchSeconds = 1.1f;

/// The length of each of `hops` that end just short of a target `distance` away.
inline float Length(float distance, int hops) {
  constexpr float kShortBy = 3;
  return hops > 0 ? (distance - kShortBy) / float(hops) : 0;
}

/// Plays the jump, drawing out its middle to last the whole flight.
engine::Routine Animate(engine::Ref<engine::Animator> anim);

/// Carries an object forward through the air, from the height at which it stands now. It lives in
/// a routine of that object's.
class Flight {
 public:
  Flight(engine::GameObject& object, float length, float peak, const engine::Curve& arc)
      : object_(object), arc_(arc), length_(length), peak_(peak), floor_(object.Position().y) {}

  /// Flies on for a frame. False once it has landed.
  bool Step();
  /// Falls straight down for a frame instead. False once it has landed.
  bool Plummet();

 private:
  engine::GameObject& object_;
  const engine::Curve& arc_;
  float length_;
  float peak_;
  float floor_;
  float time_ = 0;
  float height_ = 0;
  float fallSpeed_ = 0;
};

}  // namespace game::hop
