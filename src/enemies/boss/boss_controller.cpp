/*
 * Drives the boss frame by frame: Update tints him, refreshes his bar, flips his immunity and then
 * acts on the current entry of AIRotation. The moves themselves take longer than a frame and run
 * as routines or a delayed call. A leap, strike or throw ends in NextAiRotation, which lets the
 * next entry begin. Until then Update keeps asking for the same move, and the lock flags and
 * AttackShot_ keep it from starting twice.
 */
#include "enemies/boss/boss_controller.h"

#include "enemies/health_bar.h"
#include "enemies/props/throw_object.h"
#include "enemies/surroundings.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "foundation/sounds.h"
#include "foundation/tables/boss_data.h"
#include "foundation/tables/boss_moves_data.h"
#include "foundation/tables/mission_data.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game {

using engine::Vec3;

namespace {

constexpr engine::Color kVulnerableTint{1, 0, 0};

/// Where his leaps land: in front of the player, back down the track, or to one side.
constexpr float kCloseRange = 4;
constexpr float kFarRange = 17;
constexpr float kSidestep = 3;

}  // namespace

void BossController::Start() {
  LoadBossStats();
  FindSurroundings();
  SetOnGround();
  FacetoTarget();
}

void BossController::LoadBossStats() {
  // Later missions fight the boss of the table's last line.
  ID = std::min(MissionData::MissionToRun, BossData::kBossCount);
  MAXHP = HP = float(BossData::GetBossHP(ID));
  ARMOR = BossData::GetBossArmor(ID);
  DMG = BossData::GetBossDMG(ID);
  EXP = BossData::GetBossEXPForKill(ID);
  CashForKill = BossData::GetBossSilverForKill(ID);
  ImmuneTime = BossData::GetBossIMMUNE(ID);
  HitTime = BossData::GetBossHIT(ID);
  // The moves go by the mission itself and not by the capped ID, so missions that share a boss's
  // stats still look up their own rotation.
  AIRotation = BossMovesData::GetBossMoves(MissionData::MissionToRun);
}

// A railroad below him wins over the ground, and with neither he stays where he is. NextAiRotation
// calls this after each move, which puts him back on his footing after a leap.
void BossController::SetOnGround() {
  auto footing = PointBelow(Owner()->Position(), Railroad_);
  if (!footing) footing = PointBelow(Owner()->Position(), Ground_);
  if (footing) Owner()->SetPosition(*footing);
}

// Two equal positions give no direction to look in, so he then keeps his rotation.
void BossController::FacetoTarget() {
  if (target->Position() != Owner()->Position()) Owner()->LookAt(target->Position());
}

void BossController::Update() {
  Tint(Immune ? engine::kWhite : kVulnerableTint);
  UpdataHPBar();
  AdvancePhase();
  // Die sets AI to Dying, so no new move starts after that. The index check also covers an empty
  // rotation.
  if (target && !IsOutOfTheFight() && RotationIndex < AIRotation.size()) {
    Act(AIRotation[RotationIndex]);
  }
}

bool BossController::IsOutOfTheFight() const { return IsDying() || gameController->HasStopped(); }

void BossController::UpdataHPBar() {
  HP = std::max(HP, 0.f);
  kBossHealthBar.Show(HPBar, HPBarBG, HP, MAXHP);
  if (!HPBar || !targettoview_ || targettoview_->Position() == HPBar->Position()) return;
  HPBar->SetRotation(target->Rotation());
  HPBarBG->SetRotation(target->Rotation());
}

// With both times at 5 he turns vulnerable on the first frame at or past 5 seconds, and immune
// again some 5 seconds later. The overshoot is dropped, so a phase may last up to a frame longer.
void BossController::AdvancePhase() {
  time_ += engine::time::Delta();
  if (time_ < float(Immune ? ImmuneTime : HitTime)) return;
  time_ = 0;
  Immune = !Immune;
}

void BossController::Act(BossAI move) {
  switch (move) {
    case BossAI::MoveToPlayer:
    case BossAI::MoveFromPlayer:
    case BossAI::MoveLeft:
    case BossAI::MoveRight:
      // The countdown stands first in the condition and so also runs during a leap. The next leap
      // can therefore follow at any point within about half a second of the lock's opening.
      if (CountDown(TimeToJump_, kMoveInterval) && !JumpIsLocked) Leap(move);
      break;
    case BossAI::Atack:
      // The exchange spends the flag, so one swing starts although this entry stays current until
      // AtackDmg moves on.
      if (std::exchange(AttackShot_, false)) AtackPoint();
      break;
    case BossAI::Throw:
      if (CountDown(TimeToThrow_, kMoveInterval)) Throw();
      break;
    // Neither starts anything that would call NextAiRotation, so the rotation rests on such an
    // entry.
    case BossAI::Stop:
    case BossAI::Dying:
      break;
  }
}

void BossController::NextAiRotation() {
  AttackShot_ = true;
  if (++RotationIndex >= AIRotation.size()) RotationIndex = 0;
  SetOnGround();
}

void BossController::Leap(BossAI move) {
  if (move == BossAI::MoveToPlayer) JumpToPlayer();
  if (move == BossAI::MoveFromPlayer) JumpFromPlayer();
  if (move == BossAI::MoveLeft) JumpLeft();
  if (move == BossAI::MoveRight) JumpRight();
}

void BossController::JumpToPlayer() { JumpTo(target->Position() - engine::kForward * kCloseRange); }
void BossController::JumpFromPlayer() { JumpTo(target->Position() - engine::kForward * kFarRange); }
void BossController::JumpLeft() { JumpTo(Owner()->Position() - engine::kRight * kSidestep); }
void BossController::JumpRight() { JumpTo(Owner()->Position() + engine::kRight * kSidestep); }

void BossController::JumpTo(Vec3 landing) {
  // JumpPos reads the target and the distance only after the crouch, so both must hold until he
  // lands. Act starts no other leap while the jump is locked.
  TargetToJump_ = {landing.x, 0, landing.z};
  DistanceToJump_ = glm::distance(Owner()->Position(), TargetToJump_);
  Jump();
}

void BossController::Jump() {
  if (JumpIsLocked) return;
  JumpIsLocked = true;
  StartRoutine(&BossController::JumpAnim);
  StartRoutine(&BossController::JumpPos);
}

// Sets the length of the whole leap: 1.45 + 0.43 + 1.4 = 3.28 seconds pass before the lock opens
// and the rotation moves on. JumpPos runs beside it and lands after about 1.75 seconds.
engine::Routine BossController::JumpAnim() {
  constexpr float kRiseSeconds = 1.45f;
  constexpr float kDescentSeconds = 0.43f;
  constexpr float kDescentSpeed = 1.1f;
  constexpr float kLandingSeconds = 1.4f;

  Perform("Jump");
  co_await engine::Seconds(kRiseSeconds);
  anim->speed = kDescentSpeed;
  co_await engine::Seconds(kDescentSeconds);
  anim->speed = 1;
  co_await engine::Seconds(kLandingSeconds);
  JumpIsLocked = false;
  NextAiRotation();
}

engine::Routine BossController::JumpPos() {
  constexpr float kCrouchSeconds = 1.25f;
  constexpr float kFlightSeconds = 0.5f;
  constexpr float kLeapHeight = 6;

  const float floor = Owner()->Position().y;
  co_await engine::Seconds(kCrouchSeconds);
  // If he died while crouching, he neither takes off nor fires onLanding.
  if (IsDying()) co_return;

  for (float time = 0; time <= kFlightSeconds;) {
    const float step = engine::time::Delta();
    time += step;
    // Covers the distance evenly over the flight: for 10 units, a frame of 0.02 seconds moves him
    // 10 / 0.5 * 0.02 = 0.4. The height comes from the `loop` curve, added to the floor he left.
    Fly(*Owner(), engine::Normalized(TargetToJump_ - Owner()->Position()),
        DistanceToJump_ / kFlightSeconds * step,
        floor + loop.Evaluate(time / kFlightSeconds) * kLeapHeight);
    co_await engine::NextFrame();
  }
  onLanding.Fire();
}

void BossController::AtackPoint() {
  Invoke(&BossController::AtackDmg, AtackOffset);
  Perform("Attack2");
  PlaySound();
}

// Whether the fight is still on is asked when the blow lands, so a boss killed in mid-swing does
// no damage. The rotation moves on either way.
void BossController::AtackDmg() {
  if (!IsOutOfTheFight()) Player->Hit(float(DMG));
  NextAiRotation();
}

void BossController::Throw() {
  if (ThrowIsLocked) return;
  ThrowIsLocked = true;
  StartRoutine(&BossController::ThrowAnim);
}

// The lock holds through wind-up and recovery, because Act calls Throw again every half second
// while this entry is current.
engine::Routine BossController::ThrowAnim() {
  Perform("Throw");
  PlaySound();
  co_await engine::Seconds(kThrowWindUp);
  if (!IsOutOfTheFight()) LaunchProjectile(float(DMG));
  co_await engine::Seconds(kThrowRecovery);
  NextAiRotation();
  ThrowIsLocked = false;
}

void BossController::PlaySound() { PlayOneOf(Sounds); }

void BossController::Idle(Vec3 lookAt) {
  FaceLevel(*Owner(), lookAt);
  anim->Play("Idle");
}

}  // namespace game
