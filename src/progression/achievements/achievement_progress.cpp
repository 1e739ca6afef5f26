/*
 * Turns the player's running totals into percentages for runs of achievements with consecutive
 * ids.
 */
#include "progression/achievements/achievement_progress.h"

#include <initializer_list>

#include "foundation/global.h"
#include "foundation/saturating.h"
#include "foundation/tables/achievement_data.h"

namespace game::AchievementProgress {
namespace {

// The runs adjoin: six goals from 16 end at 21, four from 22 at 25.
constexpr int kFirstForZombies = 16;
constexpr int kFirstForBosses = 22;
constexpr int kFirstForLevels = 26;

/// Each goal is that of the next achievement, counting from `id`.
void Report(int id, int total, std::initializer_list<int> goals) {
  for (const int goal : goals) {
    // With 30 kills, a goal of 50 gets 60 percent and one of 200 gets 15.
    AchievementData::SetAchievementCompleteProgress(id++, Saturate(total * 100.0 / goal));
  }
}

}  // namespace

void UpdateKills() {
  Report(kFirstForZombies, Global::ZombieKilledTotal(), {1, 50, 200, 500, 2000, 5000});
  Report(kFirstForBosses, Global::BossKilled(), {1, 5, 20, 50});
}

void UpdateLevels() { Report(kFirstForLevels, Global::Lvl(), {4, 6, 3, 7, 1}); }

}  // namespace game::AchievementProgress
