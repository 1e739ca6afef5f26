/*
 * Checks the step of the daily reward and whether one is due, with the calendar set by hand, first
 * over a run of days and then from stored values that are damaged or out of order.
 */
#include <gtest/gtest.h>

#include "platform/calendar.h"
#include "platform/preferences.h"
#include "progression/daily/daily_reward_controller.h"

namespace game {
namespace {

TEST(LoginStreak, GrowsDailyForgivesOneMissedDayAndRestartsAfterTwo) {
  using platform::Calendar;
  Calendar::Set(*Calendar::Parse("2026-03-02 10:00:00"));
  // The days add up from row to row. Two days away means one missed day, which keeps the step at
  // 1; three days away sends it back to 0. The step stops at 4, even after another day.
  const std::pair<int, int> daysAwayAndStep[] = {{0, 0}, {1, 1}, {2, 1}, {1, 2},
                                                 {1, 3}, {1, 4}, {1, 4}, {3, 0}};
  for (const auto& [daysAway, step] : daysAwayAndStep) {
    Calendar::Set(Calendar::Now() + std::chrono::days(daysAway));
    EXPECT_TRUE(DailyRewardController::CanGetDailyReward());
    EXPECT_EQ(DailyRewardController::GetRewardNo(), step);
    // Asked twice on purpose: reading the step must not advance it.
    EXPECT_EQ(DailyRewardController::GetRewardNo(), step);
    DailyRewardController::GetReward();
    EXPECT_FALSE(DailyRewardController::CanGetDailyReward());
  }
}

TEST(LoginStreak, ReadsAStepOutOfRangeAStampThatDoesNotParseAndAClockSetBack) {
  using platform::Calendar;
  using platform::Preferences;
  struct Case {
    const char* what;
    int stored;
    const char* lastLogin;
    const char* lastTaken;
    int step;
    bool due;
  };
  // The current day is 10 March, so the last row's stamps lie two days ahead; no reward is due,
  // and the step stays.
  const Case cases[] = {
      {"a step past the last", 5, "2026-03-10 00:00:00", "2026-03-09 00:00:00", 4, true},
      {"a negative step", -3, "2026-03-10 00:00:00", "2026-03-09 00:00:00", 0, true},
      {"stamps that do not parse", 3, "10th of March", "", 0, true},
      {"a clock set back", 2, "2026-03-12 00:00:00", "2026-03-12 00:00:00", 2, false},
  };
  Calendar::Set(*Calendar::Parse("2026-03-10 18:00:00"));
  for (const Case& save : cases) {
    SCOPED_TRACE(save.what);
    Preferences::SetInt("RewardNo", save.stored);
    Preferences::SetString("LastLoginDailyReward", save.lastLogin);
    Preferences::SetString("LastTakenDailyReward", save.lastTaken);
    EXPECT_EQ(DailyRewardController::CanGetDailyReward(), save.due);
    EXPECT_EQ(DailyRewardController::GetRewardNo(), save.step);
  }
}

}  // namespace
}  // namespace game
