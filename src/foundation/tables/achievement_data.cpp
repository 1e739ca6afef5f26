/*
 * Combines the achievement table with two stored numbers for each achievement, its progress and
 * whether its reward was taken. A reward waits from the moment progress reaches 100 until it is
 * marked as taken, and both AnyAchievementToTake overloads search for that state. Nothing here
 * pays a reward or adds to a balance.
 */
#include "foundation/tables/achievement_data.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "foundation/stored_value.h"

namespace game {
namespace {

constexpr int kComplete = 100;
// The end of iota is exclusive, hence the + 1: the ids run from 1 to 33.
constexpr auto kIds = std::views::iota(1, AchievementData::GetAchievementsCount() + 1);

StoredValue Progress(int id) {
  return StoredValue::Local(fmt::format("AchievementComplete{}", id));
}

StoredValue RewardTaken(int id) {
  return StoredValue::Local(fmt::format("AchievementRewardTaken{}", id));
}

bool IsRewardWaiting(int id) { return Progress(id).Get() >= kComplete && !RewardTaken(id).IsSet(); }

}  // namespace

int AchievementData::GetAchievementsCount(AchievementsEnum kind) {
  return static_cast<int>(std::ranges::count(kIds, kind, &GetAchievementType));
}

AchievementsEnum AchievementData::GetAchievementType(int id) {
  using enum AchievementsEnum;
  // Text other than these two labels counts as WEAPONS.
  return Rows().At(id, 1).Word({{"KILLS ACHIVEMENT", KILLS}, {"BOOSTS ACHIEVEMENT", BOOSTS}},
                               WEAPONS);
}

CurrencyEnum AchievementData::GetAchievementCurrencyEnum(int id) {
  return Rows().At(id, 8).Is("GOLD") ? CurrencyEnum::GoldCoins : CurrencyEnum::NormalCoins;
}

int AchievementData::GetAchievementCompleteProgress(int id) {
  // Limits the reading, not the stored number: a reported 140 is kept as 140 and read as 100.
  return std::clamp(Progress(id).Get(), 0, kComplete);
}

void AchievementData::SetAchievementCompleteProgress(int id, int percent) {
  Progress(id).Set(percent);
}

bool AchievementData::AchievementRewardTaken(int id) { return RewardTaken(id).IsSet(); }
void AchievementData::AchievementTakeReward(int id) { RewardTaken(id).Set(true); }

bool AchievementData::AnyAchievementToTake() { return std::ranges::any_of(kIds, IsRewardWaiting); }

bool AchievementData::AnyAchievementToTake(AchievementsEnum kind) {
  return std::ranges::any_of(
      kIds, [&](int id) { return IsRewardWaiting(id) && GetAchievementType(id) == kind; });
}

}  // namespace game
