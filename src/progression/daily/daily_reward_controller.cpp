/*
 * Tracks the daily reward's step and the days of the last login and last reward, all in the
 * preferences.
 */
#include "progression/daily/daily_reward_controller.h"

#include <algorithm>

#include "platform/calendar.h"
#include "platform/preferences.h"
#include "progression/daily/daily_reward_enum.h"

namespace game {
namespace {

using platform::Calendar;
using platform::Preferences;
using std::chrono::days;

constexpr const char* kStepKey = "RewardNo";
constexpr const char* kLastLoginKey = "LastLoginDailyReward";
constexpr const char* kLastTakenKey = "LastTakenDailyReward";
/// One missed day keeps the streak.
constexpr days kLongestGap{2};

void StampToday(const char* key) {
  Preferences::SetString(key, Calendar::TodayStamp());
  Preferences::Save();
}

}  // namespace

int DailyRewardController::RewardNo() {
  // A login after the last step stores one more than Day5, which is read back as Day5.
  return std::clamp(Preferences::GetInt(kStepKey), 0, int(DailyRewardEnum::Day5));
}

void DailyRewardController::SetRewardNo(int step) {
  Preferences::SetInt(kStepKey, step);
  Preferences::Save();
}

int DailyRewardController::GetRewardNo() {
  const auto lastLogin =
      Calendar::ParseOrEarliest(Preferences::GetString(kLastLoginKey, Calendar::TodayStamp()));
  // Must follow the read above, or the gap would always be zero.
  StampToday(kLastLoginKey);
  const auto gap = Calendar::Today() - std::chrono::floor<days>(lastLogin);
  // After a login on Monday, Tuesday moves on a step, Wednesday keeps the step and Thursday starts
  // again at 0. A second call on the same day changes nothing.
  if (gap == days(1)) SetRewardNo(RewardNo() + 1);
  if (gap > kLongestGap) SetRewardNo(0);
  return RewardNo();
}

bool DailyRewardController::CanGetDailyReward() {
  return Calendar::Today() > Calendar::ParseOrEarliest(Preferences::GetString(kLastTakenKey));
}

void DailyRewardController::GetReward() { StampToday(kLastTakenKey); }

}  // namespace game
