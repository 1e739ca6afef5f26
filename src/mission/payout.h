#pragma once

#include "progression/daily/daily_reward_enum.h"

namespace game {

/// What a step of the login streak multiplies a mission's earnings by.
struct DailyBonus {
  const char* banner;
  int silver;
  int experience;
};

const DailyBonus& BonusOf(DailyRewardEnum step);

/// Counts a win under the grade that `health` earns, and returns what the grade multiplies the
/// silver by.
float RecordGrade(float health);

}  // namespace game
