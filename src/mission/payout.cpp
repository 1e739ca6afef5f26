#include "mission/payout.h"

#include "foundation/global.h"

namespace game {

const DailyBonus& BonusOf(DailyRewardEnum step) {
  static constexpr DailyBonus kBonuses[] = {
      {"Silver x2", 2, 1}, {"XP x2", 1, 2},        {"Silver x3", 3, 1},
      {"XP x3", 1, 3},     {"Silver+XP x4", 4, 4}, {"", 1, 1},
  };
  return kBonuses[int(step)];
}

float RecordGrade(float health) {
  if (health <= 50) {
    Global::SetMissionCDone(Global::MissionCDone() + 1);
    return 1;
  }
  if (health <= 75) {
    Global::SetMissionBDone(Global::MissionBDone() + 1);
    return 1.25f;
  }
  if (health < 100) {
    Global::SetMissionADone(Global::MissionADone() + 1);
    return 1.5f;
  }
  if (health == 100) {
    Global::SetMissionSDone(Global::MissionSDone() + 1);
    return 1.75f;
  }
  return 1;
}

}  // namespace game
