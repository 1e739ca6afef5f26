#pragma once

#include <string>

#include "foundation/enums.h"
#include "foundation/tables/table.h"

namespace game {

/// The achievement table, and the player's progress in each. Achievements count from 1, and each
/// gun has the one with its own id.
class AchievementData : public TableData<AchievementData> {
 public:
  static constexpr std::string_view kResource = "Data/ACHIEVEMENTS";

  static constexpr int GetAchievementsCount() { return 33; }
  static int GetAchievementsCount(AchievementsEnum kind);

  static AchievementsEnum GetAchievementType(int id);
  static std::string GetAchievementName(int id) { return Rows().At(id, 4).Text(); }
  /// The goal in three pieces: a verb, the thing counted, and how many.
  static std::string GetAchievementRequire(int id) { return Rows().At(id, 5).Text(); }
  static std::string GetAchievementAIM(int id) { return Rows().At(id, 6).Text(); }
  static std::string GetAchievementQUANTITY(int id) { return Rows().At(id, 7).Text(); }
  static CurrencyEnum GetAchievementCurrencyEnum(int id);
  static int GetAchievementREWARD(int id) { return Rows().At(id, 9).Amount(); }

  /// From 0 to 100, whatever was reported.
  static int GetAchievementCompleteProgress(int id);
  static void SetAchievementCompleteProgress(int id, int percent);

  static bool AchievementRewardTaken(int id);
  /// Only marks the reward: the caller pays it.
  static void AchievementTakeReward(int id);
  static bool AnyAchievementToTake();
  static bool AnyAchievementToTake(AchievementsEnum kind);
};

}  // namespace game
