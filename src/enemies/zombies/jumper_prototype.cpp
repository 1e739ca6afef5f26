/*
 * Hops an object towards where the player stood at Start(), which fixes the length of each hop
 * once: 18 units away with 3 hops gives (18 - 3) / 3 = 5.
 */
#include "enemies/zombies/jumper_prototype.h"

#include "enemies/zombies/hop.h"
#include "engine/scene/scene.h"

namespace game {

void JumperPrototype::Start() {
  const engine::Vec3 player = engine::FindWithTag("Player")->Position();
  DistanceToJump_ = hop::Length(glm::distance(player, Owner()->Position()), JumpToTarget);
}

void JumperPrototype::Jump() {
  if (JumpIsLocked_ || JumpToTarget <= 0) return;
  --JumpToTarget;
  JumpIsLocked_ = true;
  StartRoutine(&JumperPrototype::JumpAnim);
  StartRoutine(&JumperPrototype::JumpPos);
}

engine::Routine JumperPrototype::JumpAnim() {
  co_await hop::Animate(anim);
  // The animation outlasts the flight, so the lock opens only after the landing.
  JumpIsLocked_ = false;
}

engine::Routine JumperPrototype::JumpPos() {
  constexpr float kHopHeight = 5;
  hop::Flight flight(*Owner(), DistanceToJump_, kHopHeight, loop);
  co_await engine::Seconds(hop::kCrouchSeconds);
  while (flight.Step()) co_await engine::NextFrame();
}

}  // namespace game
