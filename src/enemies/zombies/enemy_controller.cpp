/*
 * Sets a zombie up and drives it frame by frame. Start() settles the target and then the stats,
 * because SPEED comes from the distance to the one and the travel time in the other. Update() puts
 * the zombie on the ground, measures how far it is from moveto_, switches it to the attack when
 * that is near enough, and lets Act() run the current AI state. Advance() renews moveto_ after
 * each step, so the range check works with the point left by the last step.
 */
#include "enemies/zombies/enemy_controller.h"

#include "enemies/health_bar.h"
#include "enemies/mercenary/mercenary_ai_controller.h"
#include "enemies/surroundings.h"
#include "enemies/zombies/hop.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "foundation/device.h"
#include "foundation/sounds.h"
#include "foundation/tables/boss_missions_data.h"
#include "foundation/tables/enemys_data.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game {

using engine::Dice;
using engine::Vec3;

namespace {

/// Out of 100.
constexpr int kMercenaryHunters = 11;
/// How far short of its target a zombie aims its walk.
constexpr float kStandOff = 2;
constexpr float kGroundClearance = 0.1f;
constexpr float kBatPitch = 15;

constexpr float kWeaveSlowdown = 1.5f;
constexpr float kWeaveMaxHeading = 40;
constexpr float kWeaveTurnPerFrame = 5;
/// From this close a weaving zombie comes straight on.
constexpr float kWeaveEndDistance = 5;

}  // namespace

void EnemyController::Start() {
  Tint(engine::kWhite);
  FindSurroundings();
  GoRight_ = Dice().Range(0, 2) == 1;
  if (!IntroScene) {
    // These devices do without the probe that shows the bar of whoever is aimed at.
    if (Device::lowMemoryDevice()) engine::tween::FadeTo(HPBAR, 1, {.time = 1});
    DistanceToJump_ =
        hop::Length(glm::distance(target->Position(), Owner()->Position()), JumpToTarget);
    ChooseTarget();
    InitStatsByColor();
    EnemysStatsInit();
  }
  SetOnGround();
  if (!target) return;

  moveto_ = target->Position();
  distance_ = glm::distance(moveto_, Owner()->Position());
  // The walk is paced to take TIMETOTARGET seconds: 30 units in 10 seconds give a SPEED of 3. With
  // a strideSpeed of 2, the animation then plays at 1.5 times its own pace.
  if (!IntroScene) SPEED = distance_ / TIMETOTARGET;
  if (strideSpeed > 0) AnimWalkScale = SPEED / strideSpeed;
  // The WalkZ branch of Act() plays the run without setting its speed, so a weaving zombie gets it
  // here.
  if (AI == EnemyAI::WalkZ) anim->speed = AnimWalkScale;
  FacetoTarget();
}

// A jumper does not draw the mercenary, since the length of its hops has already been measured to
// the target it had before this call.
void EnemyController::ChooseTarget() {
  const auto mercenary = gameController->MercenaryHired;
  if (AI != EnemyAI::Jump && mercenary && mercenary->HP > 0 &&
      Dice().Range(0, 100) < kMercenaryHunters) {
    TargetEnum = Target::MERCENARY;
  }
  if (TargetEnum == Target::MERCENARY) target = mercenary->Owner();
}

void EnemyController::EnemysStatsInit() {
  using Data = RunningMissionData;
  const int mission = gameController->Mission;
  const auto type = enemysNormalType;

  MAXHP = HP = EnemysData::GetEnemyHP(type, EnemyColor) + Data::GetMissionHPBonus(mission);
  ATACKDELAY = TimeToAttack_ = EnemysData::GetEnemyATACKDEALAY(type, EnemyColor);
  TIMETOTARGET = Data::GetTimeToTarget(EnemysData::GetEnemySPD(type, EnemyColor), mission);
  // A time of 10 becomes 15, which leaves a weaving zombie two thirds of the SPEED it would have
  // on a straight walk.
  if (AI == EnemyAI::WalkZ) TIMETOTARGET *= kWeaveSlowdown;
  DMG = Data::GetDamage(EnemysData::GetEnemyDMG(type, EnemyColor), mission);
  ARMOR = EnemysData::GetEnemyARMOR(type, EnemyColor);

  EXP = EnemysData::GetEnemyEXP(type, EnemyColor) * (Player->DOUBLE_EXPERIENCE ? 2 : 1);
  CashForKill = EnemysData::GetEnemySilverForKill(type, EnemyColor) * (Player->DOUBLE_CASH ? 2 : 1);
  if (const auto mercenary = gameController->MercenaryHired) {
    // The bonus is a percentage of the cash after any doubling: 10 doubled to 20, with a skill
    // power of 10, pays 22.
    CashForKill += mercenary->SkillPowerOf(MercenaryEnumSkill::EXTRA_CASH) * CashForKill / 100;
  }
}

void EnemyController::Update() {
  // A hop sets its own height, and putting the zombie back on the ground each frame would flatten
  // it.
  if (AI != EnemyAI::Jump) SetOnGround();
  if (!IntroScene) UpdataHPBar();
  if (target) {
    distance_ = glm::distance(moveto_, Owner()->Position());
    // As moveto_ lies kStandOff short of the target, an AtackRange of 1 starts the attack a little
    // under 3 units from the target itself.
    if (!IntroScene && distance_ < AtackRange && AI != EnemyAI::Stop) SwitchAItoAttack();
    Act();
  }
  if (dissolve_) AdvanceDissolve();
}

void EnemyController::Act() {
  switch (AI) {
    case EnemyAI::Walk:
      FacetoTarget();
      PlayWalk(IntroScene ? "Run22" : "Run");
      Advance();
      break;
    case EnemyAI::WalkZ:
      Weave();
      anim->Play("Run");
      Advance();
      break;
    case EnemyAI::Throw:
      FacetoTarget();
      anim->speed = 1;
      if (CountDown(TimeToThrow_, kSpecialMoveInterval)) Throw();
      break;
    case EnemyAI::Jump:
      FacetoTarget();
      if (CountDown(TimeToJump_, kSpecialMoveInterval)) Jump();
      break;
    case EnemyAI::Retreat:
      PlayWalk(walkAnim);
      break;
    case EnemyAI::Atack:
      // Comes before the turn, so that a zombie whose mercenary has died faces the player in this
      // same frame.
      GiveUpOnDeadMercenary();
      FacetoTarget();
      anim->speed = 1;
      if (CountDown(TimeToAttack_, ATACKDELAY)) AtackPoint();
      break;
    case EnemyAI::Stop:
      FacetoTarget();
      // The idle is drawn only while the run still plays; a draw in each frame would flicker
      // between the two.
      if (anim->State() == "Run") RandIdle();
      break;
    case EnemyAI::Hited:
      FacetoTarget();
      WaitOutStun();
      break;
    case EnemyAI::WalkCross:
    case EnemyAI::Dying:
      break;
  }
}

void EnemyController::PlayWalk(std::string_view state) {
  anim->Play(state);
  anim->speed = AnimWalkScale;
}

void EnemyController::Advance() {
  engine::GameObject& self = *Owner();
  // The step follows the zombie's own facing, so FacetoTarget() or Weave() has to turn it first.
  self.SetLocalPosition(self.LocalPosition() + self.Forward() * SPEED * engine::time::Delta());
  moveto_ =
      target->Position() + engine::Normalized(self.Position() - target->Position()) * kStandOff;
}

// Swings the zombie from side to side by turning it a little each frame until it heads far enough
// towards the current side. Going right, a heading of 38 is still under 40 and becomes 43, where
// it stays. Once GoRight_ flips, it turns back through 38 and 33 down to -42.
void EnemyController::Weave() {
  const float x = Owner()->LocalPosition().x;
  if (x <= -DistanceToChangeDirection) GoRight_ = true;
  if (x >= DistanceToChangeDirection) GoRight_ = false;
  if (distance_ < kWeaveEndDistance) AI = EnemyAI::Walk;

  const float heading = engine::DeltaAngle(0, Owner()->Euler().y);
  const float side = GoRight_ ? 1 : -1;
  if (heading * side < kWeaveMaxHeading) {
    Owner()->SetEuler({0, heading + side * kWeaveTurnPerFrame, 0});
  }
}

void EnemyController::WaitOutStun() {
  if (HitedTime_ > 0) {
    HitedTime_ -= engine::time::Delta();
    return;
  }
  // Refilled on the way out, so that the next stun starts with its full length.
  HitedTime_ = kStunSeconds;
  AI = TempAIForHited_;
}

// Stands the zombie on the higher of the ground and the railroad, with the railroad winning a tie;
// a cutscene looks at the ground alone. Ground at 0 and track at 0.3 put a zombie without an
// offset at 0.4. If neither is found below, it stays where it is.
void EnemyController::SetOnGround() {
  const Vec3 position = Owner()->Position();
  auto footing = PointBelow(position, Ground_);
  const auto track = IntroScene ? std::nullopt : PointBelow(position, Railroad_);
  if (track && (!footing || track->y >= footing->y)) footing = track;
  if (footing) Owner()->SetPosition(*footing + engine::kUp * (OffsetOnGround + kGroundClearance));
}

void EnemyController::FacetoTarget() {
  // Two equal positions give no direction to face, so the old one is kept.
  if (target->Position() == Owner()->Position()) return;
  FaceLevel(*Owner(), target->Position());
  if (bat) Owner()->Rotate({kBatPitch, 0, 0});
}

void EnemyController::RandIdle() { anim->Play(Dice().Range(0, 2) == 1 ? "Calm_idle" : "Idle"); }

void EnemyController::UpdataHPBar() {
  HP = std::max(HP, 0.f);
  kSmallHealthBar.Show(HPBar, HPBarBG, HP, MAXHP);
  if (targettoview_ && targettoview_->Position() != HPBAR->Position()) {
    HPBAR->SetRotation(Player->Owner()->Rotation());
  }
}

void EnemyController::PlayWalkAudio() { PlayOneOf(WalkAudio); }

void EnemyController::SwitchAItoAttack() {
  // Update() calls this in each frame within range, and without the test for Atack each call would
  // draw a new idle.
  if (AI == EnemyAI::Retreat || AI == EnemyAI::Atack || IsDying()) return;
  RandIdle();
  AI = EnemyAI::Atack;
}

void EnemyController::SwitchAItoWalk() {
  if (AI != EnemyAI::Retreat && !IsDying()) AI = EnemyAI::WalkZ;
}

void EnemyController::SwitchAItoStop() {
  if (!IsDying()) AI = EnemyAI::Stop;
}

void EnemyController::SwitchAItoDying() { AI = EnemyAI::Dying; }

void EnemyController::CorrectingPosition(float offset) {
  constexpr float kOwnDepth = 0.4f;
  const Vec3 front = Owner()->Position() + engine::kForward * kOwnDepth;
  if (const auto hit = engine::Raycast({front, engine::kForward}, offset)) {
    // With an offset of 2 and an obstacle 1.9 ahead, the ray starts 0.4 ahead and hits at 1.5. The
    // zombie moves to 0.4 - 0.5 = -0.1, exactly 2 from the obstacle.
    Owner()->SetPosition(front - engine::kForward * (offset - hit->distance));
  }
}

}  // namespace game
