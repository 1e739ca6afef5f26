#pragma once

#include <string>

#include "foundation/enums.h"
#include "foundation/tables/table.h"

namespace game {

/// The mercenary table, and which mercenaries the player owns and has hired. They count from 1, and
/// 0 stands for none. Upgrade levels count from 0, the mercenary as bought.
class MercenaryData : public TableData<MercenaryData> {
 public:
  static constexpr std::string_view kResource = "Data/MERCENARIES";
  static constexpr int kCount = 5;
  static constexpr int kLastLevel = 5;

  static int GetMercenaryRow(int id, int level) { return Rows().LineOfLevel(4, id, level); }

  static std::string GetMercenaryName(int id) { return At(id, 0, 5).Text(); }
  static std::string GetMercenaryDesc(int id);
  /// The player level from which silver buys the mercenary, and the gold that does before that.
  static int GetMercenaryLevelLock(int id) { return At(id, 0, 1).Int(); }
  static int GetMercenaryGoldUnlock(int id) { return At(id, 0, 3).Amount(); }

  /// In silver: the mercenary at level 0, otherwise the upgrade to that level.
  static int GetMercenaryCost(int id, int level) { return Stat(id, level, 9).ZeroIf("").Amount(); }
  /// A tenth of the hit points.
  static int GetSurvive(int id, int level) { return Stat(id, level, 10).Int(); }
  static int GetProfiency(int id, int level) { return Stat(id, level, 11).Int(); }
  /// In percent.
  static int GetHeadShot(int id, int level) { return Stat(id, level, 12).Int(); }
  static int GetDamage(int id, int level) { return Stat(id, level, 13).Int(); }
  /// Shots in two seconds.
  static int GetFRate(int id, int level) { return Stat(id, level, 14).Int(); }
  /// The rounds in a clip.
  static int GetCS(int id, int level) { return Stat(id, level, 15).Int(); }
  static float GetRELOADTIME(int id, int level) { return Stat(id, level, 16).Decimal(); }
  /// The strength of the special skill in percent, or 0 for a mercenary without one.
  static int GetMercenarySkillPower(int id, int level);

  // Purchases are not saved at once, and take no payment.
  static bool MercenaryIsBought(int id);
  static void MercenaryBuy(int id);
  static int GetMercenaryUpgradeLv(int id);
  static void SetMercenaryUpgradeLv(int id, int level);

  static int MercenaryHired();
  /// Replaces whoever was hired.
  static void MercenaryHire(int id);

 private:
  static Cell At(int id, int level, int column) {
    return Rows().At(GetMercenaryRow(id, level), column);
  }
  static Cell Stat(int id, int level, int column) { return At(id, level, column).ZeroIf("?"); }
};

}  // namespace game
