/*
 * Rocks an object in a loop that keeps itself going: Rest waits a random time, Shake plays one
 * fading sine, then Rest is called again.
 */
#include "mission/camera/shake_it.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {

using engine::Dice;

void ShakeIt::Start() {
  rot_ = Owner()->Euler();
  Rest();
}

void ShakeIt::Rest() {
  Owner()->SetEuler(rot_);
  Invoke(&ShakeIt::StartShake, Dice().Range(minTimeToShake, maxTimeToShake));
}

engine::Routine ShakeIt::Shake() {
  engine::Vec3 direction;
  for (int axis = 0; axis < 3; ++axis) direction[axis] = Dice().Range(-1.f, 1.f);
  const float force = Dice().Range(minForce, maxForce);
  const float duration = Dice().Range(minDuration, maxDuration);

  for (float t = 0; t < duration;) {
    t += engine::time::Delta();
    // The last step can pass the duration, and the clamp keeps the base from going negative. With
    // an exponent of 2, halfway through leaves a quarter of the force.
    const float damping = std::pow(engine::Clamp01(1 - t / duration), szybkoscchamowania);
    Owner()->SetEuler(rot_ + direction * (std::sin(SinFrequency * t) * force * damping));
    co_await engine::NextFrame();
  }
  Rest();
}

}  // namespace game
