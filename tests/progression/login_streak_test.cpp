#include <gtest/gtest.h>

#include "platform/calendar.h"
#include "progression/daily/daily_reward_controller.h"

namespace game {
namespace {

TEST(LoginStreak, GrowsDailyForgivesOneMissedDayAndRestartsAfterTwo) {
  using platform::Calendar;
  Calendar::Set(*Calendar::Parse("2026-03-02 10:00:00"));
  const std::pair<int, int> daysAwayAndStep[] = {{0, 0}, {1, 1}, {2, 1}, {1, 2},
                                                 {1, 3}, {1, 4}, {1, 4}, {3, 0}};
  for (const auto& [daysAway, step] : daysAwayAndStep) {
    Calendar::Set(Calendar::Now() + std::chrono::days(daysAway));
    EXPECT_TRUE(DailyRewardController::CanGetDailyReward());
    EXPECT_EQ(DailyRewardController::GetRewardNo(), step);
    EXPECT_EQ(DailyRewardController::GetRewardNo(), step);
    DailyRewardController::GetReward();
    EXPECT_FALSE(DailyRewardController::CanGetDailyReward());
  }
}

}  // namespace
}  // namespace game
