#pragma once

#include <string>

#include "foundation/enums.h"
#include "foundation/tables/table.h"

namespace game {

/// The gun table, and what the player has of each gun. Guns count from 1, and 0 stands for none.
/// Upgrade levels count from 0, the gun as bought.
class GunData : public TableData<GunData> {
 public:
  static constexpr std::string_view kResource = "Data/GUNS";

  static constexpr int GetGunCount() { return 15; }
  static int GetGunRow(int gun, int level = 0) { return Rows().LineOfLevel(0, gun, level); }
  static int GetGunUpgradeCount(int gun);

  static std::string GetGunName(int gun) { return At(gun, 0, 1).Text(); }
  static std::string GetGunDesc(int gun);
  static GunsSkill GetGunSkill(int gun);
  /// The player level from which silver buys the gun, and the gold that buys it before that.
  static int GetGunLevelLock(int gun) { return At(gun, 0, 5).Int(); }
  static int GetGunGoldUnlock(int gun) { return At(gun, 0, 7).Amount(); }
  /// The table's own upgrade level for battle, as opposed to the level that the player has bought.
  static int GetGunUpgrade(int gun) { return At(gun, 0, 8).Int(); }
  /// The rounds in a clip, and a clip's price in silver.
  static int GetGunCS(int gun) { return At(gun, 0, 9).PositiveInt(); }
  static int GetGunAmmmoCost(int gun) { return At(gun, 0, 11).Amount(); }
  static bool GunIsPremium(int gun) { return At(gun, 0, 29).Is("1"); }

  /// In silver: the gun itself at level 0, otherwise the upgrade to that level.
  static int GetGunCost(int gun, int level) { return At(gun, level, 13).ZeroIf("?").Amount(); }
  static int GetGunDMG(int gun, int level) { return Stat(gun, level, 14); }
  static int GetGunACC(int gun, int level) { return Stat(gun, level, 15); }
  /// Shots a second.
  static int GetGunFRATE(int gun, int level) { return At(gun, level, 16).PositiveInt(); }
  static int GetGunRELOAD(int gun, int level) { return Stat(gun, level, 18); }
  /// In percent.
  static int GetGunFATAL(int gun, int level) { return Stat(gun, level, 19); }
  /// The heat, one unit a shot, at which the gun is fully hot.
  static int GetGunOVERHEAT(int gun, int level);

  // Purchases and equipment are not saved at once. None of these takes payment.
  static bool GunIsBought(int gun);
  static void GunBuy(int gun);
  static int GetGunUpgradeLv(int gun);
  /// Reports the gun's achievement too. A level beyond the last is not stored.
  static void SetGunUpgradeLv(int gun, int level);
  static bool GunIsFullUpgrade(int gun);

  static int GetPrimaryWeapon();
  static void SetPrimaryWeapon(int gun);
  static int GetSecondaryWeapon();
  static void SetSecondaryWeapon(int gun);
  static bool SecondaryGunIsUnlocked();
  static void SecondaryGunUnlock();

  /// Rounds owned, the loaded clip included.
  static int GetGunAmmo(int gun);
  static void SetGunAmmo(int gun, int rounds);
  /// Adds one clip.
  static void BuyCS(int gun);

  /// The heat now. A gun cools by the calendar, so also while the game is closed.
  static int GetGunOVERHEATED(int gun);
  /// All guns share one cooling clock, which this restarts.
  static void SetGunOVERHEATED(int gun, int heat);
  /// The silver that it takes to cool the gun now.
  static int GetGunOVERHEATCost(int gun, int level);

 private:
  static Cell At(int gun, int level, int column) {
    return Rows().At(GetGunRow(gun, level), column);
  }
  static int Stat(int gun, int level, int column) {
    return At(gun, level, column).ZeroIf("?").Int();
  }
};

}  // namespace game
