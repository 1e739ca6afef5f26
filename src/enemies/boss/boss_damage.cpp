/*
 * Settles what a hit does to the boss and how he dies. Damage goes through TakeDamage, which calls
 * Die once his health is used up, while Kill goes there directly. Both check IsDying first and Die
 * sets it at once, so a kill is paid and announced a single time.
 */
#include "enemies/boss/boss_controller.h"

namespace game {

void BossController::Hit(engine::Vec3 point, float dmg) {
  // Immune is tested first, so a shot that he shrugs off does not even make him flash.
  if (!Immune && TakeDamage(dmg, Death::Body)) ShowEffect(particle, point);
}

void BossController::Hit(float dmg) {
  if (TakeDamage(dmg, Death::Body)) ShowEffect(particle, BodyShotPlaceHolder);
}

void BossController::HeadShot(engine::Vec3 point, float dmg) {
  if (!Immune && TakeDamage(dmg, Death::Head)) ShowEffect(HeadShotParticle, point);
}

void BossController::HeadShot(float dmg) {
  if (TakeDamage(dmg, Death::Head)) ShowEffect(HeadShotParticle, HeadShotPlaceHolder);
}

void BossController::Kill() {
  if (IsDying()) return;
  HP = 0;
  Die(Death::Body);
}

// Returns whether the hit counted, which decides if the caller shows its effect. The killing hit
// counts; one on a dying boss only flashes.
bool BossController::TakeDamage(float dmg, Death death) {
  Flash();
  if (IsDying()) return false;
  HP -= dmg;
  if (HP <= 0) Die(death);
  return true;
}

void BossController::Die(Death death) {
  AI = BossAI::Dying;
  PayKill(death);
  onDeath.Fire();
  StartRoutine(death == Death::Head ? HeadShotDead() : Dead());
}

engine::Routine BossController::Dead() { return Collapse(DyingAnimation); }

engine::Routine BossController::HeadShotDead() { return Collapse("HeadShotDead"); }

engine::Routine BossController::Collapse(std::string state) {
  Perform(state);
  co_await engine::Seconds(kDeathSeconds);
  LeaveField();
}

engine::Routine BossController::Explode() {
  Blast(float(DMG));
  co_await engine::Seconds(kBlastAftermath);
  LeaveField();
}

}  // namespace game
