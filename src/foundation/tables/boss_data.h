#pragma once

#include "foundation/tables/table.h"

namespace game {

/// The values of every boss, numbered from 1.
class BossData : public TableData<BossData> {
 public:
  static constexpr std::string_view kResource = "Data/ENEMIES_BOSS";
  static constexpr int kBossCount = 18;

  static int GetBossHP(int boss) { return Rows().At(boss, 8).Int(); }
  static int GetBossDMG(int boss) { return Rows().At(boss, 10).Int(); }
  static int GetBossSilverForKill(int boss) { return Rows().At(boss, 13).Amount(); }
  static int GetBossEXPForKill(int boss) { return Rows().At(boss, 14).Amount(); }
  /// The seconds of each phase in which it cannot be hurt, and of each in which it can.
  static int GetBossIMMUNE(int boss) { return Rows().At(boss, 15).Int(); }
  static int GetBossHIT(int boss) { return Rows().At(boss, 16).Int(); }
  static int GetBossArmor(int boss) { return Rows().At(boss, 20).Int(); }
};

}  // namespace game
