/*
 * Times a hop's animation and moves the hopping object. Animate() touches only the animator and
 * Flight only the position, so a caller runs the two side by side and waits kCrouchSeconds before
 * its first Step().
 */
#include "enemies/zombies/hop.h"

#include "enemies/surroundings.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/core/time.h"

namespace game::hop {

engine::Routine Animate(engine::Ref<engine::Animator> anim) {
  // The timings belong together: rise and hang last 1.45 + 2.15 = 3.6 seconds, as do the crouch of
  // 1.1 and the flight of 2.5, so normal speed returns on touchdown.
  constexpr float kRiseSeconds = 1.45f;
  constexpr float kHangSeconds = 2.15f;
  constexpr float kHangSpeed = 0.2f;
  constexpr float kLandingSeconds = 1.4f;

  anim->speed = 1;
  anim->Play("Jump");
  co_await engine::Seconds(kRiseSeconds);
  // A stun or a death that has taken over keeps its own pace.
  if (anim->State() == "Jump") anim->speed = kHangSpeed;
  co_await engine::Seconds(kHangSeconds);
  anim->speed = 1;
  co_await engine::Seconds(kLandingSeconds);
}

bool Flight::Step() {
  constexpr float kFlightSeconds = 2.5f;
  if (time_ >= kFlightSeconds) return false;
  const float step = engine::time::Delta();
  time_ += step;
  height_ = peak_ * arc_.Evaluate(time_ / kFlightSeconds);
  Fly(object_, engine::kForward, length_ / kFlightSeconds * step, floor_ + height_);
  return true;
}

bool Flight::Plummet() {
  constexpr float kGravity = 20;
  if (height_ <= 0) return false;
  // Speed builds up from frame to frame, and the fall starts at whatever height Step() last
  // reached.
  fallSpeed_ += kGravity * engine::time::Delta();
  height_ = std::max(height_ - fallSpeed_ * engine::time::Delta(), 0.f);
  Fly(object_, engine::kForward, 0, floor_ + height_);
  return true;
}

}  // namespace game::hop
