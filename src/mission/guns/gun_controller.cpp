// A gun's values, its trigger and its heat. Shots are in gun_shot.cpp, the clip in gun_clip.cpp.

#include "mission/guns/gun_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/sprite_renderer.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "mission/aim/auto_aim_view_finder.h"
#include "mission/game_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/player/player_controller.h"

namespace game {
namespace {

constexpr int kFirePage = 15;
constexpr float kSpreadPerShot = 0.25f;
/// The share of its damage that a gun loses at full heat.
constexpr float kHeatPenalty = 0.1f;
constexpr float kHotEnoughToCool = 0.5f;
constexpr float kEmptyHeatBarX = -74;

constexpr float kPowerUpFactor = 1.5f;
constexpr int kFireRateUpPercent = 130;

// The inner division is between integers, so spread falls in steps: accuracy 5 gives 4 * 3 = 12,
// and anything above 16 gives 0. Accuracy 0 is caught first because it cannot be a divisor.
float SpreadOf(int accuracy) { return accuracy == 0 ? 0 : float(4 * (16 / accuracy)); }

}  // namespace

// Must come before the gun is used, since the other methods reach the player and the mission
// through the references set here. UpdateStats already needs them to read the player's boosts.
void GunController::GiveTo(engine::Ref<PlayerController> player) {
  playercontroller_ = player;
  gamecontroller_ = player->gamecontroller;
  camera_ = player->PlayerCamera;
  UpdateStats();

  CS = GunData::GetGunCS(ID);
  const int owned = GunData::GetGunAmmo(ID);
  // The clip is filled first and the reserve gets the rest. With 20 rounds owned and a clip size
  // of 30, the gun starts with 20 and 0.
  Ammo = std::min(owned, CS);
  AmmoTotal = owned - Ammo;
}

void GunController::Start() {
  Global::ChangeSoundVolume.Subscribe(this, &GunController::UpdadeAudioVolume);
  originalposition = Owner()->LocalPosition();
  HideMuzzle();
  Active();
}

void GunController::Update() {
  if (waittime_ > 0) waittime_ -= engine::time::Delta();

  engine::GameObject& bar = *gamecontroller_->guicontroller->OverheatBar;
  bar.SetLocalScale({Heat(), 1, 1});
  // The bar shifts as it grows: at no heat it sits at -74, at half heat at -37, and at full heat
  // at 0.
  bar.SetLocalPosition({(1 - Heat()) * kEmptyHeatBarX, 0, -1});
}

void GunController::Active() {
  gamecontroller_->guicontroller->GunPlaceHolder->sprite = Image;
  const bool aimsItself = skill == GunsSkill::AUTOAIM;
  gamecontroller_->autoAimViewFinder->Owner()->SetActive(aimsItself);
  gamecontroller_->AutoAimSwitch->SetActive(aimsItself);
  if (!aimsItself) gamecontroller_->NormalViewFinder->SetActive(true);
}

void GunController::Shooting() {
  MenuController::AdvanceTutorial(kFirePage);
  // With NO_RELOAD the clip is full again when this returns, so the same call goes on to fire.
  // Otherwise the reload has to finish first.
  if (Ammo <= 0 && gunenum == GunEnum::ReadyToShot && HasRoundsToLoad()) StartReload();
  if (gunenum == GunEnum::Reloading || !engine::time::HasReached(0, waittime_)) return;

  // Set before the test for an empty clip, so the empty click is held to the firing rate as well.
  waittime_ = timebetweenshots_;
  if (Ammo <= 0) {
    if (GunEmpty) GunEmpty->Play();
    return;
  }
  playercontroller_->Aim += kSpreadPerShot;
  Shot();
  --Ammo;
  if (Fire) Fire->Play();
  // Heat comes after the shot, so a round is fired with the damage that the earlier ones left.
  // Heat never blocks firing here.
  AddHeat();
}

void GunController::UpdateOverHeat() {
  OVERHEAT = GunData::GetGunOVERHEAT(ID, BattleLevel());
  OVERHEATED = GunData::GetGunOVERHEATED(ID);
}

int GunController::BattleLevel() const {
  return std::max(GunData::GetGunUpgrade(ID), GunData::GetGunUpgradeLv(ID));
}

// Works everything out afresh from the tables, so calling it again when a boost starts or ends
// does not stack the boosts.
void GunController::UpdateStats() {
  const int level = BattleLevel();
  skill = GunData::GetGunSkill(ID);
  DMG = float(GunData::GetGunDMG(ID, level));
  ACC = SpreadOf(GunData::GetGunACC(ID, level));
  RMP = 60 * GunData::GetGunFRATE(ID, level);
  Fatal = GunData::GetGunFATAL(ID, level);
  // Each point in the table takes a tenth of a second off: a value of 7 gives 1.5 seconds.
  ReloadTime = 2.2f - 0.1f * float(GunData::GetGunRELOAD(ID, level));
  CsCost = GunData::GetGunAmmmoCost(ID);
  UpdateOverHeat();

  if (playercontroller_->POWER_UP) DMG *= kPowerUpFactor;
  if (playercontroller_->FIRE_RATE_UP) RMP = RMP * kFireRateUpPercent / 100;
  if (playercontroller_->DOUBLE_FATAL) Fatal *= 2;
  // The boosts must be applied above this point, because AddHeat derives later damage from
  // DMGoriginal, and the interval is taken from the boosted rate. A table rate of 10 gives 600, or
  // 780 with the boost, which is about 0.077 seconds between shots.
  DMGoriginal = DMG;
  timebetweenshots_ = 60 / float(RMP);
}

void GunController::UpdadeAudioVolume() {
  if (ReloadSound) ReloadSound->SetVolume(Global::SoundVolume() ? 1 : 0);
}

void GunController::AddHeat() {
  if (OVERHEATED < OVERHEAT) ++OVERHEATED;
  gamecontroller_->guicontroller->SkipOverheat->SetActive(Heat() > kHotEnoughToCool);
  // Taken from DMGoriginal and not from the current damage, so the penalty does not compound from
  // shot to shot. A gun of 100 damage does 95 at half heat and 90 at full heat.
  DMG = DMGoriginal * (1 - Heat() * kHeatPenalty);
}

}  // namespace game
