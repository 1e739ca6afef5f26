// What the player brings to a mission: boosts, armour and guns.

#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/boost_data.h"
#include "foundation/tables/gun_data.h"
#include "menus/shop/boost_item_in_menu.h"
#include "menus/ui_floating_element.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_buttons.h"
#include "mission/guns/gun_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/player/player_controller.h"

namespace game {
namespace {

struct Boost {
  BoostEnum kind;
  // Names the player's flag for this boost, so that one loop can switch on whichever boost is
  // equipped.
  bool PlayerController::*inEffect;
  /// Each mission uses one up. The others are owned for good.
  bool isCounted;
};

// SetBoosts searches this by kind, so the order of rows is free, but a boost without a row is
// ignored when equipped.
constexpr Boost kBoosts[] = {
    {BoostEnum::INFINITE_BULLETS, &PlayerController::INFINITE_BULLETS, false},
    {BoostEnum::NO_RELOAD, &PlayerController::NO_RELOAD, false},
    {BoostEnum::ARMOR_PIERCING_BULLET, &PlayerController::ARMOR_PIERCING_BULLET, false},
    {BoostEnum::POWER_UP, &PlayerController::POWER_UP, true},
    {BoostEnum::FIRE_RATE_UP, &PlayerController::FIRE_RATE_UP, true},
    {BoostEnum::DOUBLE_CASH, &PlayerController::DOUBLE_CASH, true},
    {BoostEnum::DOUBLE_EXPERIENCE, &PlayerController::DOUBLE_EXPERIENCE, true},
    {BoostEnum::DOUBLE_FATAL, &PlayerController::DOUBLE_FATAL, true},
};

void ShowBoostIcon(const PlayerController& player, BoostEnum kind, int slot) {
  // Slots are 70 units apart: slot 0 is at x = -410 and slot 2 at -270, before the adjustment for
  // the screen's side.
  const engine::Vec3 place = UIFloatingElement::AdjustPosition(
      {-410 + 70 * slot, 285, 0}, UIFloatingElement::UIFloatSide::Left,
      UIFloatingElement::UIFloatType::Relative);
  const auto icon = engine::Instantiate(player.BoostTemplate, player.buffsController);
  icon->SetPosition(place);
  const auto item = icon->Get<BoostItemInMenu>();
  item->BoostEnum = kind;
  item->Init();
}

}  // namespace

void PlayerController::SetBoosts() {
  for (int slot = 0; slot < BoostData::kSlotCount; ++slot) {
    const auto boost = std::ranges::find(kBoosts, BoostData::GetBoostEquiped(slot), &Boost::kind);
    // A slot whose boost is not in the table is passed over. Later icons keep their places, since
    // these go by slot and not by the number shown.
    if (boost == std::end(kBoosts)) continue;
    ShowBoostIcon(*this, boost->kind, slot);
    this->*boost->inEffect = true;
    // The stock is charged here, at the start of the mission, however the mission ends.
    if (boost->isCounted) Global::AddBoostAmount(boost->kind, -1);
  }
  // Checked after the loop, because any slot may hold this boost. The plain ammo text gives way to
  // the infinite one, and the buying button goes, which also closes its touch zone.
  if (INFINITE_BULLETS) {
    gamecontroller->guicontroller->InfiniAmmo->SetActive(true);
    gamecontroller->guicontroller->Ammo->Owner()->SetActive(false);
    BuyAmmoGO->Owner()->SetActive(false);
  }
}

void PlayerController::SetArmor() {
  ARMOR = float(Global::Armor());
  ARMORMAX = float(Global::ArmorMAX());
}

void PlayerController::SetGuns() {
  // An id of 0 or less means no gun is chosen, and PrimaryGun then stays empty.
  if (const int id = GunData::GetPrimaryWeapon(); id > 0) PrimaryGun = MakeGun(id);
  if (const int id = GunData::GetSecondaryWeapon(); id > 0 && GunData::SecondaryGunIsUnlocked()) {
    SecondaryGun = MakeGun(id);
    if (PrimaryGun) {
      // Both guns exist from the start, but only the one in hand is active. GunSwipe later
      // switches them over.
      SecondaryGun->Owner()->SetActive(false);
    } else {
      // Without this GunInHand would return the empty primary, and the player would count as
      // unarmed.
      weaponenum = WeaponEnum::Secondary;
    }
  }
  // Shows the ammo at once, and does nothing if neither gun was made.
  UpdateGuns();
}

engine::Ref<GunController> PlayerController::MakeGun(int id) {
  // Ids start at 1, so id 3 takes Guns[2]. An id past the end throws from at() rather than reading
  // beyond the list.
  const auto gun = engine::Instantiate(Guns.at(id - 1), HandR)->Get<GunController>();
  gun->GiveTo(this);
  return gun;
}

}  // namespace game
