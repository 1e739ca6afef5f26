/*
 * Takes damage and sees a zombie through its death. A hit or kill that finishes it goes through
 * Die(), which sets AI to Dying and starts one death routine; that routine pays for the kill,
 * plays the collapse or the explosion and takes the zombie off the field. writtenOff_ is set once
 * and not cleared here, which keeps a second routine from starting. A burning body is advanced by
 * Update() for as long as dissolve_ is set.
 */
#include "enemies/zombies/enemy_controller.h"
#include "enemies/zombies/kamikaze_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/model_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/dissolve.h"
#include "foundation/sounds.h"
#include "mission/player/player_controller.h"

namespace game {

using engine::Dice;
using engine::Vec3;

namespace {

constexpr float kSmallBloodRange = 8;
constexpr float kLongestInstaKillDelay = 0.4f;
constexpr float kRetreatSeconds = 5;
constexpr float kHealthBarSeconds = 2;

/// A body lies whole for a moment, and then burns away.
constexpr float kLyingSeconds = 1;
constexpr float kBurningSeconds = 2;
/// A zombie that hovers higher than the first falls from the second.
constexpr float kHoverThreshold = 0.2f;
constexpr float kHoverAtDeath = 1.6f;

}  // namespace

void EnemyController::Hit(Vec3 point, float dmg) {
  if (TakeBodyHit(dmg)) ShowEffect(Blood(), point);
}

void EnemyController::Hit(float dmg) {
  if (TakeBodyHit(dmg)) ShowEffect(Blood(), BodyShotPlaceHolder);
}

void EnemyController::HeadShot(Vec3 point, float dmg) {
  if (!TakeHeadShot(dmg)) return;
  ShowEffect(Blood(), point);
  ShowEffect(HeadShotParticle, point);
}

void EnemyController::HeadShot(float dmg) {
  if (TakeHeadShot(dmg)) ShowEffect(HeadShotParticle, HeadShotPlaceHolder);
}

bool EnemyController::TakeBodyHit(float dmg) {
  if (IsDying() || HP <= 0) return false;
  Flash();
  const bool pierced = Player && Player->ARMOR_PIERCING_BULLET;
  // An ARMOR of 25 takes 10 off a hit of 40 and leaves 30; piercing bullets do the full 40.
  HP -= pierced ? dmg : dmg - float(ARMOR) * dmg / 100;
  if (HP <= 0) Die(Death::Body);
  return true;
}

bool EnemyController::TakeHeadShot(float dmg) {
  Flash();
  if (IsDying()) return false;
  HP -= dmg;
  if (HP <= 0) Die(Death::Head);
  return true;
}

const engine::Template& EnemyController::Blood() const {
  // Without a player the zombie counts as far away and bleeds the ordinary particle.
  const bool near =
      Player && glm::distance(Player->Owner()->Position(), Owner()->Position()) < kSmallBloodRange;
  return near ? SmallBlood : particle;
}

void EnemyController::Fatal(Vec3 point) {
  Flash();
  if (IsDying()) return;
  ShowEffect(FatalParticle, point);
  Kill();
}

void EnemyController::InstaKill() {
  // Something else may kill the zombie during the delay, which is why Kill() checks for that
  // again.
  Invoke(&EnemyController::InstaKill2, Dice().Range(0.f, kLongestInstaKillDelay));
}

void EnemyController::Kill() {
  if (IsDying()) return;
  HP = 0;
  Die(Death::Body);
}

void EnemyController::Retreat() {
  if (IsDying()) return;
  AI = EnemyAI::Retreat;
  Invoke(&EnemyController::StopRetreat, kRetreatSeconds);
}

void EnemyController::StopRetreat() {
  // Whatever it did before the retreat, the zombie comes back walking, unless it has died or been
  // stopped meanwhile.
  if (!IsOutOfTheFight()) AI = EnemyAI::Walk;
}

void EnemyController::StartStun() {
  if (IsDying()) return;
  ShowEffect(StunParticle, HeadShotPlaceHolder);
  if (AI == EnemyAI::Hited) {
    // A stun during a stun only adds time. Saving AI again would store Hited as the state to go
    // back to, and the zombie would stay stunned.
    HitedTime_ += kStunSeconds;
    return;
  }
  anim->Play("Stun");
  TempAIForHited_ = AI;
  AI = EnemyAI::Hited;
}

void EnemyController::ShowHp() {
  engine::tween::FadeTo(HPBAR, 1, {.time = 0.1f});
  Reinvoke(&EnemyController::HideHp, kHealthBarSeconds);
}

void EnemyController::HideHp() { engine::tween::FadeTo(HPBAR, 0, {.time = 0.3f}); }

void EnemyController::Die(Death death) {
  AI = EnemyAI::Dying;
  // A zombie already swept away still becomes Dying, but starts no routine and so earns nothing.
  if (std::exchange(writtenOff_, true)) return;
  StartRoutine(death == Death::Head ? &EnemyController::HeadShotDead : &EnemyController::Dead);
}

engine::Routine EnemyController::Dead() {
  co_await engine::NextFrame();
  PayKill(Death::Body);
  // A kamikaze killed through the body still explodes, while a head shot takes HeadShotDead() and
  // only makes it collapse.
  if (IsKamikaze()) {
    BlowUp();
    co_return;
  }
  co_await Collapse("CriticalDying");
}

engine::Routine EnemyController::HeadShotDead() {
  PayKill(Death::Head);
  co_await Collapse("HeadShotDead");
}

engine::Routine EnemyController::Collapse(std::string_view state) {
  PlayDyingAudio();
  Perform(state);
  // An offset of 0.5 or of 2.5 becomes 1.6 alike, and SetOnGround() places the body by it from
  // then on.
  if (OffsetOnGround > kHoverThreshold) OffsetOnGround = kHoverAtDeath;
  PrepareDissolve();
  co_await engine::Seconds(kLyingSeconds);
  StartDissolve();
  co_await engine::Seconds(kBurningSeconds);
  LeaveField();
}

void EnemyController::BlowUp() {
  Owner()->Get<KamikazeController>()->Explosion();
  AI = EnemyAI::Dying;
  // AtackPoint() gets here without Die(), so the zombie has to be written off here as well.
  writtenOff_ = true;
  StartRoutine(&EnemyController::Explode);
}

engine::Routine EnemyController::Explode() {
  PlayDyingAudio();
  Blast(DMG);
  co_await engine::Seconds(kBlastAftermath);
  LeaveField();
}

void EnemyController::PlayDyingAudio() { PlayOneOf(DyingAudio); }

void EnemyController::StarDeessolveAnim() {
  writtenOff_ = true;
  PrepareDissolve();
  StartDissolve();
}

void EnemyController::PrepareDissolve() {
  engine::Material& material = renderer->material;
  // A body that already wears the shader is left alone, or a second call would shift its burn
  // pattern in full view.
  if (!dissolveShader || material.shader == *dissolveShader) return;
  material.shader = *dissolveShader;
  material.SetColor("_DissolveEmissionColor", dissolveEmissionColor);
  material.SetFloat("_DissolveEmissionThickness", kBurningEdge);
  material.SetTexture("_DissolveTex", dissolvePattern);
  material.SetTextureOffset("_DissolveTex", {Dice().Range(1.f, 10.f), Dice().Range(1.f, 10.f)});
  // Gives the new shader its first _DissolvePower now, as Update() does not advance it until
  // dissolve_ is set.
  AdvanceDissolve();
}

void EnemyController::StartDissolve() {
  if (!dissolveShader) return;
  dissolve_ = true;
  engine::tween::FadeTo(Shadow, 0, {.time = kBurningSeconds, .ease = engine::Ease::Linear});
}

void EnemyController::AdvanceDissolve() {
  // The amount runs down from 0: at a dissolveSpeed of 0.2 it reaches about -0.4 after two
  // seconds.
  sliceAmount_ -= engine::time::Delta() * dissolveSpeed;
  const float power = DissolvePower(sliceAmount_);
  renderer->material.SetFloat("_DissolvePower", power);
  if (power < kGonePower) dissolve_ = false;
}

}  // namespace game
