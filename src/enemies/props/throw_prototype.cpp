/*
 * Repeats the throwing animation and releases a projectile 1.15 seconds into each round, which
 * makes 4.15 seconds from throw to throw.
 */
#include "enemies/props/throw_prototype.h"

#include "enemies/props/throw_object.h"
#include "engine/animation/animator.h"

namespace game {

engine::Routine ThrowPrototype::Throw() {
  for (;;) {
    anim->Play("Throw");
    co_await engine::Seconds(kThrowWindUp);
    engine::Instantiate(ThrowObject, ThrowPosition->Position(), Owner()->Rotation());
    co_await engine::Seconds(kThrowRecovery);
  }
}

}  // namespace game
