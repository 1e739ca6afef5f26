/*
 * Passes taps on the buttons to the weapon controller, in some cases after moving the tutorial on.
 * The cooling button also pulses: PulseIn and PulseOut start each other in turn until the flag is
 * cleared.
 */
#include "menus/weapons/weapon_buttons.h"

#include "engine/audio/audio_source.h"
#include "menus/menu_controller.h"
#include "menus/weapons/weapon_controller.h"
#include "mission/display/pulse.h"

namespace game {
namespace {

constexpr int kConfirmUnlockPage = 4;
constexpr int kConfirmUpgradePage = 6;
constexpr int kAmmoPage = 7;
constexpr int kPickSlotPage = 9;
constexpr float kPulseScale = 1.5f;
constexpr float kHalfPulse = 0.5f;

}  // namespace

void WeaponUnlockButton::Act(WeaponController& weapons) {
  MenuController::TurnTutorialTo(kConfirmUnlockPage);
  weapons.UnlockWeapon();
}

void WeaponGoldUnlockButton::Act(WeaponController& weapons) { weapons.UnlockGoldWeapon(); }

void WeaponUpgradeButton::Act(WeaponController& weapons) {
  MenuController::TurnTutorialTo(kConfirmUpgradePage);
  weapons.UpgradeWeapon();
}

void WeaponAmmoButton::Act(WeaponController& weapons) {
  MenuController::AdvanceTutorial(kAmmoPage);
  // AmmoWeapon stands first so that the purchase is tried even when no sound is set. The sound
  // follows only a clip that was paid for.
  if (weapons.AmmoWeapon() && BuyAmmo) BuyAmmo->Play();
}

void WeaponEquipButton::Act(WeaponController& weapons) {
  MenuController::TurnTutorialTo(kPickSlotPage);
  weapons.EquipWeapon();
}

void WeaponUnequipButton::Act(WeaponController& weapons) { weapons.UnequipWeapon(); }

void CoolDownWeaponButton::Act(WeaponController& weapons) { weapons.CoolDownWeapon(); }

void CoolDownWeaponButton::UpdateCoolDown() {
  // The controller calls this at each refresh, so the pulse follows both the heat and a change of
  // focus.
  if (WeaponController::IsWorthCooling()) {
    StartPulse();
  } else {
    StopPulse();
  }
}

void CoolDownWeaponButton::StartPulse() {
  pulse_ = true;
  PulseIn();
}

void CoolDownWeaponButton::PulseIn() {
  // The flag is tested only here, so a stop during the swell still lets PulseOut bring the button
  // back to scale 1.
  if (pulse_) PulseTo(*this, kPulseScale, kHalfPulse, &CoolDownWeaponButton::PulseOut);
}

void CoolDownWeaponButton::PulseOut() {
  PulseTo(*this, 1, kHalfPulse, &CoolDownWeaponButton::PulseIn);
}

}  // namespace game
