/*
 * Moves a projectile for a fixed time and then hits the player, while a second routine spins its
 * model. Time alone decides the hit: no distance is tested at the end.
 */
#include "enemies/props/throw_object.h"

#include "enemies/surroundings.h"
#include "engine/core/time.h"
#include "mission/player/player_controller.h"

namespace game {

void ThrowObject::Start() {
  StartRoutine(&ThrowObject::Position);
  StartRoutine(&ThrowObject::Rotation);
}

engine::Routine ThrowObject::Position() {
  constexpr float kFlightSeconds = 2.5f;
  constexpr float kArcHeight = 2.5f;
  constexpr float kTotalDrop = 2;
  constexpr float kShortBy = 1;

  // Direction and length are taken once, at launch, so a player who moves later does not bend the
  // path.
  const auto target = engine::FindWithTag("Player");
  const engine::Vec3 launch = Owner()->Position();
  const engine::Vec3 direction = engine::Normalized(target->Position() - launch);
  const float length = glm::distance(target->Position(), launch) - kShortBy;

  for (float time = 0; time <= kFlightSeconds;) {
    const float step = engine::time::Delta();
    time += step;
    const float progress = time / kFlightSeconds;
    // Halfway, at progress 0.5, the base height is 1 below the launch, and the curve's value times
    // 2.5 is added.
    Fly(*Owner(), direction, length / kFlightSeconds * step,
        launch.y - kTotalDrop * progress + animationCurve.Evaluate(progress) * kArcHeight);
    co_await engine::NextFrame();
  }
  target->Get<PlayerController>()->Hit(DMG);
  engine::Destroy(Owner());
}

engine::Routine ThrowObject::Rotation() {
  const engine::Vec3 turnPerFrame{20, 10, 10};
  for (;;) {
    co_await engine::NextFrame();
    // The turn is per frame, so without this test the model would spin on while time stands still.
    if (engine::time::Delta() > 0) Object->Rotate(turnPerFrame);
  }
}

}  // namespace game
