#pragma once

#include "foundation/tables/table.h"

namespace game {

/// The values of every boss, numbered from 1.
class BossData : public TableData<BossData> {
 public:
  static constexpr std::string_view kResource = "Data/ENEMIES_BOSS";
  static constexpr int kBossCount = 18;

  /// The longest phase, and the most of a hit that armour may absorb, in percent. Beyond them, or
  /// with a phase of 0, the boss could not be beaten.
  static constexpr int kLongestPhase = 60;
  static constexpr int kMostArmour = 99;

  /// With none the fight would be won at once.
  static int GetBossHP(int boss) { return Rows().At(boss, 8).PositiveInt(); }
  static int GetBossDMG(int boss) { return Rows().At(boss, 10).Amount(); }
  static int GetBossSilverForKill(int boss) { return Rows().At(boss, 13).Amount(); }
  static int GetBossEXPForKill(int boss) { return Rows().At(boss, 14).Amount(); }
  /// The seconds of each phase in which it cannot be hurt, and of each in which it can.
  static int GetBossIMMUNE(int boss) { return Rows().At(boss, 15).IntIn(1, kLongestPhase); }
  static int GetBossHIT(int boss) { return Rows().At(boss, 16).IntIn(1, kLongestPhase); }
  static int GetBossArmor(int boss) { return Rows().At(boss, 20).IntIn(0, kMostArmour); }
};

}  // namespace game
