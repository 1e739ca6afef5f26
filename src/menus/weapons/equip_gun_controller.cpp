/*
 * Puts the gun in focus into the primary or the secondary slot, redraws both slots and closes the
 * panel through X after a short delay. Buying the second slot goes through SecondSlot, and the
 * confirmed purchase comes back to UnlockSecondaryAction.
 */
#include "menus/weapons/equip_gun_controller.h"

#include "engine/widgets/sprite_renderer.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "menus/weapons/gun_swipe.h"
#include "menus/weapons/second_slot.h"
#include "menus/weapons/weapon_controller.h"

namespace game {
namespace {

constexpr int kGoBackPage = 10;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

void EquipGunController::UpdateView() {
  ShowGun(*PrimaryGunPlaceHolder, GunData::GetPrimaryWeapon());
  ShowGun(*SecondaryGunPlaceHolder, GunData::GetSecondaryWeapon());
  WeaponSecondary->SetActive(GunData::SecondaryGunIsUnlocked());
  SecondaryUnlock->SetActive(!GunData::SecondaryGunIsUnlocked());
}

void EquipGunController::ShowGun(engine::SpriteRenderer& picture, int gun) {
  picture.Owner()->SetActive(gun > 0);
  // Guns count from 1 and pictures from 0, so gun 3 takes picture 2. Gun 0 means an empty slot,
  // whose picture is hidden.
  if (gun > 0) picture.sprite = weaponController->gunSwipe->WeaponsTexture.at(gun - 1);
}

void EquipGunController::PrimaryGun() {
  MenuController::TurnTutorialTo(kGoBackPage);
  GunData::SetPrimaryWeapon(WeaponController::IDFocus);
  ShowAndClose();
}

void EquipGunController::SecondaryGun() {
  GunData::SetSecondaryWeapon(WeaponController::IDFocus);
  ShowAndClose();
}

void EquipGunController::ShowAndClose() {
  UpdateView();
  Reinvoke(&EquipGunController::X, kLingerSeconds);
}

void EquipGunController::UnlockSecondary() {
  SecondSlot::Offer(*popupController, WhileAlive(&EquipGunController::UnlockSecondaryAction));
}

void EquipGunController::UnlockSecondaryAction() {
  SecondSlot::Buy();
  UpdateView();
}

void EquipGunController::X() {
  // The back action can run X before the delay is over. A call still pending would then close the
  // panel again after it had been reopened.
  CancelInvoke(&EquipGunController::X);
  weaponController->UpdateStats();
  Owner()->SetActive(false);
  Global::BackAction = nullptr;
}

}  // namespace game
