// A gun's clip and reserve: reloading and buying.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "foundation/global.h"
#include "foundation/saturating.h"
#include "menus/menu_controller.h"
#include "mission/camera/camera_controller.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/guns/reload_anim.h"
#include "mission/hud/gui_controller.h"
#include "mission/player/player_controller.h"

namespace game {
namespace {

constexpr int kBuyAmmoPage = 16;
constexpr int kReloadPage = 17;

/// The tutorial's reload is the last lesson before the train pulls in.
void PassReloadLesson(GameController& mission) {
  if (!MenuController::IsTutorial || MenuController::TutorialPage() != kReloadPage) return;
  MenuController::AdvanceTutorial(kReloadPage);
  // The exchange lets only the first lesson through, so a later reload cannot start the intro
  // again.
  if (!std::exchange(mission.resumetointro, true)) mission.StartIntro();
}

}  // namespace

void GunController::ForceReload() {
  // Refuses while a reload is running, when the clip is full, and when there is nothing to load.
  if (gunenum == GunEnum::ReadyToShot && Ammo != CS && HasRoundsToLoad()) StartReload();
}

bool GunController::CanAffordClip() const {
  return Global::GetCurency(CurrencyEnum::NormalCoins) >= CsCost;
}

void GunController::BuyAmmo() {
  if (!CanAffordClip()) return;
  MenuController::AdvanceTutorial(kBuyAmmoPage);
  Global::DebitBalance(CurrencyEnum::NormalCoins, CsCost);
  // The clip goes into the reserve, not into the gun. One bought during a reload is left in
  // reserve, as the rounds to load were counted earlier.
  AmmoTotal = SaturatingAdd(AmmoTotal, CS);
  playercontroller_->UpdateGuns();
}

bool GunController::HasRoundsToLoad() const {
  return AmmoTotal > 0 || playercontroller_->INFINITE_BULLETS;
}

void GunController::StartReload() {
  // With NO_RELOAD the clip is refilled within this call. The gun never enters the Reloading
  // state, and the tutorial's reload lesson is not reached.
  if (playercontroller_->NO_RELOAD) {
    Load(Unload());
  } else {
    StartRoutine(&GunController::Reload);
  }
}

engine::Routine GunController::Reload() {
  const auto indicator = gamecontroller_->guicontroller->reloadAnim;
  // Set before the wait, so that Shooting and ForceReload turn away further calls until the rounds
  // are in.
  gunenum = GunEnum::Reloading;
  playercontroller_->canSwipeGun = false;
  indicator->StartReload();
  PlayReloadEffects();

  // During the wait the clip is empty and the reserve holds everything. With a clip size of 30, 10
  // rounds in the clip and 45 in reserve become 0 and 55, and Load then leaves 30 and 25.
  const int AmmoToLoad = Unload();
  co_await engine::Seconds(ReloadTime);
  Load(AmmoToLoad);

  indicator->StopReload();
  gunenum = GunEnum::ReadyToShot;
  playercontroller_->canSwipeGun = true;
  PassReloadLesson(*gamecontroller_);
}

void GunController::PlayReloadEffects() {
  if (ReloadSound) ReloadSound->Play();
  gamecontroller_->cameraController->Reload(ID, ReloadAnimationTime);
  // A reload time of zero would divide by zero below. Otherwise the animation is sped up or slowed
  // to fit: 3 seconds of it in a 1.5 second reload plays at speed 2.
  if (!Animator || ReloadTime <= 0) return;
  Animator->speed = ReloadAnimationTime / ReloadTime;
  Animator->Play("Reload");
}

int GunController::Unload() {
  AmmoTotal += std::exchange(Ammo, 0);
  playercontroller_->UpdateGuns();
  return playercontroller_->INFINITE_BULLETS ? CS : std::min(AmmoTotal, CS);
}

void GunController::Load(int rounds) {
  if (!playercontroller_->INFINITE_BULLETS) AmmoTotal -= rounds;
  Ammo = rounds;
  playercontroller_->UpdateGuns();
}

}  // namespace game
