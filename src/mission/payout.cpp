/*
 * Grades a win by the health left, looks up what multiplies its earnings, and turns experience
 * into levels. The grade from GradeOf serves both as an index for SilverMultiplier and as the
 * choice of counter in CountGrade.
 */
#include "mission/payout.h"

#include <limits>

#include "foundation/global.h"
#include "foundation/saturating.h"

namespace game {

const DailyBonus& BonusOf(DailyRewardEnum step) {
  static constexpr DailyBonus kBonuses[] = {
      {"Silver x2", 2, 1}, {"XP x2", 1, 2},        {"Silver x3", 3, 1},
      {"XP x3", 1, 3},     {"Silver+XP x4", 4, 4}, {"", 1, 1},
  };
  // The step is the index, so the rows must keep the enum's order.
  return kBonuses[int(step)];
}

Grade GradeOf(float health) {
  if (health <= 50) return Grade::C;
  if (health <= 75) return Grade::B;
  if (health < 100) return Grade::A;
  // Exactly 100 is S, 99.5 is still A, and 120 has no grade.
  return health == 100 ? Grade::S : Grade::None;
}

float SilverMultiplier(Grade grade) {
  constexpr float kMultipliers[] = {1, 1, 1.25f, 1.5f, 1.75f};
  return kMultipliers[int(grade)];
}

void CountGrade(Grade grade) {
  switch (grade) {
    case Grade::C:
      return Global::SetMissionCDone(Global::MissionCDone() + 1);
    case Grade::B:
      return Global::SetMissionBDone(Global::MissionBDone() + 1);
    case Grade::A:
      return Global::SetMissionADone(Global::MissionADone() + 1);
    case Grade::S:
      return Global::SetMissionSDone(Global::MissionSDone() + 1);
    case Grade::None:
      return;
  }
}

Experience Experience::Stored() { return {Global::Exp(), Global::Lvl(), Global::ExpToLvlUp()}; }

void Experience::Add(int amount) {
  exp = SaturatingAdd(exp, amount);
  // One large amount can pass several levels. The second condition ends the loop once the
  // threshold has saturated, where exp could equal it for ever.
  while (exp >= toLvlUp && toLvlUp < std::numeric_limits<int>::max()) {
    level = SaturatingAdd(level, 1);
    // The level has already risen, so this adds the span of the new level, which InLevel later
    // subtracts to find where that level began.
    toLvlUp = SaturatingAdd(toLvlUp, ForNextLevel());
  }
}

int Experience::ForNextLevel() const { return Global::ExpForLevel(level); }

}  // namespace game
