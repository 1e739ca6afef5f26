/*
 * Runs the mercenary as a state machine: scanning looks for a target, shooting fires until the
 * target is lost or the rounds are spent, and reloading leads back to shooting. Scanning and
 * shooting share time_, and each sets it to zero before it hands over. SwitchTo refuses to leave
 * DEAD, so a late change of state cannot revive him; Heal can, as it sets the state itself.
 */
#include "enemies/mercenary/mercenary_ai_controller.h"

#include "enemies/health_bar.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/global.h"
#include "foundation/tables/mercenary_data.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game {

namespace {

constexpr float kHitPointsPerSurvival = 10;
constexpr float kHastePerProficiency = 0.0625f;
constexpr float kScanSeconds = 3;
constexpr float kSightRange = 100;
constexpr float kHeadShotFactor = 1.5f;
constexpr float kMuzzleFlashSeconds = 0.1f;
/// A rifleman stands side-on to what he aims at.
constexpr float kStanceAngle = 45;

}  // namespace

void MercenaryAIController::LoadStats() {
  // The level comes first, because the other lookups take it.
  UPGRADE = MercenaryData::GetMercenaryUpgradeLv(ID);
  SURVIVE = MercenaryData::GetSurvive(ID, UPGRADE);
  PROFICIENCY = MercenaryData::GetProfiency(ID, UPGRADE);
  HEADSHOT = MercenaryData::GetHeadShot(ID, UPGRADE);
  HeadShotProb = float(HEADSHOT);
  DAMAGE = MercenaryData::GetDamage(ID, UPGRADE);
  FRATE = MercenaryData::GetFRate(ID, UPGRADE);
  SkillPower = MercenaryData::GetMercenarySkillPower(ID, UPGRADE);
  CS = MercenaryData::GetCS(ID, UPGRADE);
  RELOADTIME = MercenaryData::GetRELOADTIME(ID, UPGRADE);
  Ammo = CS;
  HP = MAXHP = float(SURVIVE) * kHitPointsPerSurvival;
}

void MercenaryAIController::Start() {
  animator->Play("Idle");
  SwichToScaning();
}

// Regeneration and the bar come before the switch, so they go on in every state, reloading and
// dead included.
void MercenaryAIController::Update() {
  RegeneratePlayer();
  UpdataHPBar();
  switch (mercenaryAIEnum) {
    case MercenaryAIEnum::SCANING:
      return Scan();
    case MercenaryAIEnum::SHOOTING:
      return KeepFiring();
    case MercenaryAIEnum::RELOAD:
      return KeepReloading();
    case MercenaryAIEnum::DEAD:
      return;
  }
}

void MercenaryAIController::RegeneratePlayer() {
  const int perMinute = SkillPowerOf(MercenaryEnumSkill::HEALTH_REGENERATION);
  PlayerController& player = *gameController->playercontroller;
  // He raises nobody from the dead, and a win is graded by the health that it ended with.
  if (perMinute == 0 || player.HP <= 0 || gameController->HasStopped()) return;
  // The rate is per minute: a skill power of 120 gives 2 points a second, up to HPMAX.
  player.HP = std::min(player.HP + engine::time::Delta() * float(perMinute) / 60, player.HPMAX);
}

void MercenaryAIController::UpdataHPBar() {
  HP = std::max(HP, 0.f);
  kSmallHealthBar.Show(HPBar, HPBarBG, HP, MAXHP);
  if (BarHP) BarHP->SetRotation(gameController->playercontroller->Owner()->Rotation());
}

float MercenaryAIController::Slowness() const {
  return 1 - kHastePerProficiency * float(PROFICIENCY);
}

void MercenaryAIController::Scan() {
  time_ += engine::time::Delta();
  if (time_ < kScanSeconds * Slowness()) return;
  // The clock restarts even if nobody is found, so a failed scan costs another full interval.
  time_ = 0;
  Target = FindTarget();
  if (Target) SwichToShooting();
}

engine::Ref<EnemyController> MercenaryAIController::FindTarget() const {
  const engine::Vec3 post = Owner()->Position();
  const auto inSight = gameController->wavemanager->ZombiesWithin(post, kSightRange);
  // std::ranges::min needs at least one element, so an empty list has to leave here.
  if (inSight.empty()) return {};
  return std::ranges::min(inSight, {}, [post](const auto& zombie) {
    return glm::distance(zombie->Owner()->Position(), post);
  });
}

void MercenaryAIController::KeepFiring() {
  time_ += engine::time::Delta();
  if (!Target || Target->IsDying()) {
    time_ = 0;
    SwichToScaning();
    return;
  }
  // Keeps a rate of zero out of the division below; such a mercenary aims but does not fire.
  if (FRATE == 0) return;
  // A rate of 4 gives 2 / 4 = 0.5 seconds between shots, and a proficiency of 4 shortens that to
  // 0.375.
  const float TimeBetweenShots = 2.f / float(FRATE);
  if (time_ < TimeBetweenShots * Slowness()) return;
  time_ = 0;
  // The clock has already restarted, so a shot that falls due during a pause is dropped and not
  // saved up.
  if (!GameController::isPause) Shot();
}

// Relies on KeepFiring having just checked Target. With a CS of 30 he fires 31 rounds, as Ammo
// runs from 30 to -1, and the next call reloads instead.
void MercenaryAIController::Shot() {
  // One round sits in the chamber on top of the clip.
  if (Ammo < 0) return SwichToRELOAD();

  --Ammo;
  if (ShotSound) ShotSound->Play();
  animator->Restart("Fire");
  // The roll is in percent, so a HeadShotProb of 25 makes about one shot in four a head shot.
  if (engine::Dice().Range(0.f, 100.f) <= HeadShotProb) {
    Target->HeadShot(float(DAMAGE) * kHeadShotFactor);
  } else {
    Target->Hit(float(DAMAGE));
  }
  if (Muzzle) StartRoutine(&MercenaryAIController::Flash);
}

engine::Routine MercenaryAIController::Flash() {
  Muzzle->SetActive(true);
  co_await engine::Seconds(kMuzzleFlashSeconds);
  Muzzle->SetActive(false);
}

// The clip is filled on the first frame that finds the timer run out. He goes back to his old
// target, and KeepFiring drops it if it has died meanwhile.
void MercenaryAIController::KeepReloading() {
  if (reloadtime_ > 0) {
    reloadtime_ -= engine::time::Delta();
    return;
  }
  Ammo = CS;
  SwichToShooting();
}

void MercenaryAIController::Hit(float DMG) {
  const float half = MAXHP / 2;
  // The fraction is cut off, so 50.6 of 100 does not count as above half. The sound marks the
  // crossing: a hit from 60 to 45 plays it, one from 45 to 30 does not.
  const bool wasAboveHalf = std::trunc(HP) > half;
  HP -= DMG;
  if (wasAboveHalf && HP < half) gameController->PlayLowHpSound();
  if (HP <= 0) return SwichToDead();
  gameController->HealMercenaryButton->SetActive(true);
}

void MercenaryAIController::Heal() {
  Global::AddMedkits(-1);
  animator->Play("Idle");
  // Assigned directly, because SwitchTo would leave a dead mercenary dead.
  mercenaryAIEnum = MercenaryAIEnum::SCANING;
  HP = MAXHP;
}

void MercenaryAIController::SwitchTo(MercenaryAIEnum state) {
  if (mercenaryAIEnum != MercenaryAIEnum::DEAD) mercenaryAIEnum = state;
}

void MercenaryAIController::SwichToRELOAD() {
  SwitchTo(MercenaryAIEnum::RELOAD);
  reloadtime_ = RELOADTIME;
}

// Further hits on a dead mercenary lead here again, so the state is checked to play the dying
// sound only once.
void MercenaryAIController::SwichToDead() {
  if (mercenaryAIEnum != MercenaryAIEnum::DEAD && gameController->MercenaryDying) {
    gameController->MercenaryDying->Play();
  }
  animator->Play("Dead");
  mercenaryAIEnum = MercenaryAIEnum::DEAD;
}

void MercenaryAIController::FacetoTarget() {
  if (!Target || Target->Owner()->Position() == Owner()->Position()) return;
  Owner()->LookAt(Target->Owner()->Position());
  // LookAt sets the whole rotation, so the stance has to be added after it.
  Owner()->SetRotation(engine::AngleAxis(kStanceAngle, engine::kUp) * Owner()->Rotation());
}

}  // namespace game
