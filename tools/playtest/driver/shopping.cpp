/*
 * Spends the player's earnings by tapping through the menus. Balances, prices and levels are read
 * straight from the game's tables, while each purchase is a tap made through the MenuHand.
 * VisitWeapons puts silver into the gun with the best final firepower, then into clips; KitOut
 * equips a gun on the loadout and tops up supplies and armour. Guns are compared through BestGun,
 * and CanSpare guards the larger silver purchases so that ammunition stays affordable.
 */
#include "tools/playtest/driver/shopping.h"

#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/weapons/weapon_controller.h"
#include "progression/loadout/loadout_buttons.h"
#include "progression/loadout/mission_armory.h"
#include "tools/playtest/driver/menu_hand.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using game::Global;
using game::GunData;

constexpr float kMiddlingHitPoints = 100;
constexpr int kClipsToCarry = 12;
/// It always keeps the silver for this many clips.
constexpr int kClipsInReserve = 20;
/// Enough for any repair.
constexpr int kSilverForArmor = 4000;
constexpr int kGoldInReserve = 25;

float FirepowerNow(int gun) { return Firepower(gun, GunData::GetGunUpgradeLv(gun)); }
float FirepowerAtBest(int gun) { return Firepower(gun, GunData::GetGunUpgradeCount(gun)); }

// An owned gun passes whatever its level lock, so that its upgrades stay in the running.
bool IsOnSale(int gun) {
  return GunData::GunIsBought(gun) || Global::Lvl() >= GunData::GetGunLevelLock(gun);
}

/// 0 if no gun qualifies.
int BestGun(bool (*qualifies)(int), float (*worth)(int)) {
  int best = 0;
  for (int gun = 1; gun <= GunData::GetGunCount(); ++gun) {
    // Numbers start at 1, which leaves 0 free to mean none. On a tie the lower number stays.
    if (qualifies(gun) && (best == 0 || worth(gun) > worth(best))) best = gun;
  }
  return best;
}

int GunToCarry() { return BestGun(GunData::GunIsBought, FirepowerNow); }

/// The level that the next purchase brings a gun to: 0 for the gun itself, none after the last.
std::optional<int> NextLevel(int gun) {
  if (!GunData::GunIsBought(gun)) return 0;
  // With five upgrades, level 4 leads to 5, and level 5 gives 6, which is past the end and so
  // none.
  const int level = GunData::GetGunUpgradeLv(gun) + 1;
  return level <= GunData::GetGunUpgradeCount(gun) ? std::optional(level) : std::nullopt;
}

bool CanSpare(int silver) {
  const int gun = GunToCarry();
  // At 30 silver a clip, 600 must be left after the purchase. With no gun yet there is no reserve,
  // so the first one may take everything.
  const int reserve = gun == 0 ? 0 : kClipsInReserve * GunData::GetGunAmmmoCost(gun);
  return Global::SoftBalance() - silver >= reserve;
}

}  // namespace

float Firepower(int gun, int level) {
  // A table value of 9 means a chance of 0.1, which adds 10 to the damage of an average hit.
  const float fatal = float(GunData::GetGunFATAL(gun, level) + 1) / 100;
  const float damage = float(GunData::GetGunDMG(gun, level)) + fatal * kMiddlingHitPoints;
  const float reload = 2.2f - 0.1f * float(GunData::GetGunRELOAD(gun, level));
  // The time for one round is the gap between shots plus its share of the reload. Damage 20 at 5
  // shots a second, with a 2 second reload and 10 rounds a clip, gives 20 / (0.2 + 0.2) = 50.
  return damage /
         (1 / float(GunData::GetGunFRATE(gun, level)) + reload / float(GunData::GetGunCS(gun)));
}

bool IsFirepowerWithinReach() {
  for (int gun = 1; gun <= GunData::GetGunCount(); ++gun) {
    const auto level = NextLevel(gun);
    // This looks at the whole balance and at every gun, so it can be true while BuyFirepower still
    // declines.
    if (IsOnSale(gun) && level && GunData::GetGunCost(gun, *level) <= Global::SoftBalance())
      return true;
  }
  return false;
}

int Shopping::VisitWeapons() {
  hand_.Tap("ShowWeaponPaneButton");
  hand_.Settle();
  // A frugal shopper still buys until it owns a gun. Clips come last because BuyClips keeps no
  // reserve.
  int bought = 0;
  while ((!isFrugal_ || GunToCarry() == 0) && BuyFirepower()) ++bought;
  BuyClips();
  hand_.Back();
  return bought;
}

bool Shopping::BuyFirepower() {
  // Only this gun is considered. If it is too dear or fully upgraded nothing else is bought, and
  // the silver is saved.
  const int gun = BestGun(IsOnSale, FirepowerAtBest);
  const bool isOwned = GunData::GunIsBought(gun);
  const auto level = NextLevel(gun);
  if (!level || !CanSpare(GunData::GetGunCost(gun, *level))) return false;

  Focus(gun);
  hand_.Buy(isOwned ? "WeaponUpgradeButton" : "WeaponUnlockButton");
  // A sale moves the next level on, or to none after the last. Without this check a tap that sold
  // nothing would keep VisitWeapons looping.
  if (NextLevel(gun) == level)
    throw std::runtime_error("the weapons pane did not sell what it offered");
  // A new gun asks for a slot. That is left to the loadout.
  if (!isOwned) hand_.Back();
  return true;
}

void Shopping::BuyClips() {
  const int gun = GunToCarry();
  if (gun == 0) return;
  Focus(gun);
  // Only full clips count: 95 rounds at 30 a clip make 3, so up to nine more are bought.
  int clips = GunData::GetGunAmmo(gun) / GunData::GetGunCS(gun);
  for (; clips < kClipsToCarry && Global::SoftBalance() >= GunData::GetGunAmmmoCost(gun); ++clips)
    hand_.Tap("WeaponAmmoButton");
}

void Shopping::Focus(int gun) {
  // Guns count from 1 and rows from 0.
  if (game::WeaponController::IDFocus != gun) hand_.PickRow("GunItem", gun - 1);
}

void Shopping::KitOut(int losses) {
  if (const int gun = GunToCarry(); gun != GunData::GetPrimaryWeapon()) {
    hand_.Tap("EquipWeapon");
    hand_.Tap("GunChoosenStamp", gun - 1);
  }
  if (isFrugal_) return;
  BuySupplies(losses);
  MendArmor();
}

void Shopping::BuySupplies(int losses) {
  // The count is the shortfall: after three losses with one grenade left, it buys two at most. A
  // negative count buys nothing.
  const auto buy = [this](int count, int price, const char* button) {
    for (; count > 0 && Global::HardBalance() >= price; --count) hand_.Buy(button);
  };
  buy(losses - Global::Grenade(), engine::Find<game::BuyOneGrenade>()->price, "BuyOneGrenade");
  buy(losses - Global::Medkit(), engine::Find<game::BuyOneMedKit>()->price, "BuyOneMedKit");
}

void Shopping::MendArmor() {
  // Armour at 51 of 100 is left alone; at 50 it is mended.
  if (Global::Lvl() < game::MissionArmory::kArmorLevel || 2 * Global::Armor() > Global::ArmorMAX())
    return;
  // An upgrade comes with a repair.
  const bool canUpgrade = !ObjectsOfClass("ArmorUpgrade").empty();
  if (canUpgrade && Global::HardBalance() >= Global::ArmorLv() + kGoldInReserve) {
    hand_.Buy("ArmorUpgrade");
  } else if (CanSpare(kSilverForArmor)) {
    hand_.Buy("ArmorRepair");
  }
}

}  // namespace playtest
