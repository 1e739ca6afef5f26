/*
 * Carries out the strikes, throws and hops that Act() sets off. A blow is delayed with Invoke()
 * and the longer moves run as routines, so the zombie may die or change state between the start of
 * a move and its effect. Each effect therefore looks at the state again when it is due.
 * ThrowIsLocked and JumpIsLocked keep a second throw or hop from starting during the first.
 */
#include "enemies/mercenary/mercenary_ai_controller.h"
#include "enemies/props/throw_object.h"
#include "enemies/zombies/enemy_controller.h"
#include "enemies/zombies/hop.h"
#include "foundation/sounds.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game {

void EnemyController::AtackPoint() {
  PlayOneOf(AttackAudio);
  if (IsKamikaze()) {
    // The blow has to come before BlowUp(), which sets AI to Dying; AttackDmg() does nothing
    // outside Atack.
    AttackDmg();
    BlowUp();
    return;
  }
  Invoke(&EnemyController::AttackDmg, AttackOffset);
  Perform("Attack");
}

void EnemyController::AttackDmg() {
  if (AI != EnemyAI::Atack) return;
  if (TargetEnum == Target::PLAYER) {
    Player->Hit(DMG);
    return;
  }
  GiveUpOnDeadMercenary();
  gameController->MercenaryHired->Hit(DMG);
}

void EnemyController::GiveUpOnDeadMercenary() {
  if (TargetEnum != Target::MERCENARY || gameController->MercenaryHired->HP > 0) return;
  TargetEnum = Target::PLAYER;
  target = Player->Owner();
  moveto_ = target->Position();
  AI = EnemyAI::Walk;
}

void EnemyController::Throw() {
  if (ThrowIsLocked) return;
  ThrowIsLocked = true;
  StartRoutine(&EnemyController::ThrowAnim);
}

engine::Routine EnemyController::ThrowAnim() {
  Perform("Throw");
  co_await engine::Seconds(kThrowWindUp);
  // A zombie that died or was stopped during the wind-up lets nothing fly, but the lock is still
  // released below.
  if (!IsOutOfTheFight()) LaunchProjectile(DMG);
  co_await engine::Seconds(kThrowRecovery);
  ThrowIsLocked = false;
}

void EnemyController::Jump() {
  if (JumpIsLocked || JumpToTarget <= 0) return;
  --JumpToTarget;
  JumpIsLocked = true;
  StartRoutine(&EnemyController::JumpAnim);
  StartRoutine(&EnemyController::JumpPos);
}

engine::Routine EnemyController::JumpAnim() {
  co_await hop::Animate(anim);
  JumpIsLocked = false;
  if (JumpToTarget == 0 && !IsOutOfTheFight()) SwitchAItoAttack();
}

engine::Routine EnemyController::JumpPos() {
  constexpr float kHopHeight = 2;
  hop::Flight flight(*Owner(), DistanceToJump_, kHopHeight, loop);
  co_await engine::Seconds(hop::kCrouchSeconds);
  Shadow->SetActive(false);
  while (IsDying() ? flight.Plummet() : flight.Step()) co_await engine::NextFrame();
  Shadow->SetActive(true);
}

}  // namespace game
