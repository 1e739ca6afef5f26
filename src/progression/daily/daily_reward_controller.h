#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// The login streak, whose step multiplies what the first mission of each day earns.
class DailyRewardController : public engine::Component {
 public:
  /// The step as it was last stored, from 0 to 4.
  static int RewardNo();
  static void SetRewardNo(int step);
  /// Brings the streak up to today and returns its step.
  static int GetRewardNo();

  static bool CanGetDailyReward();
  /// Marks today's reward as taken.
  static void GetReward();
};

}  // namespace game
