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

/// How well a mission was won, by the health left at the end. `None` is beyond full health.
enum class Grade { None, C, B, A, S };

Grade GradeOf(float health);
/// What the grade multiplies a win's silver by.
float SilverMultiplier(Grade grade);
/// Adds the win to the player's count of its grade.
void CountGrade(Grade grade);

/// The player's experience at one moment, with the level that it had reached by then.
struct Experience {
  int exp = 0;
  int level = 1;
  /// The experience at which the next level begins.
  int toLvlUp = 0;

  static Experience Stored();
  /// Rises through the levels as the stored experience does.
  void Add(int amount);
  int ForNextLevel() const;
  /// Gained since the present level began.
  int InLevel() const { return exp - (toLvlUp - ForNextLevel()); }
};

/// What a mission's end paid, worked out once, so that the result screen shows just that.
struct Payout {
  Grade grade = Grade::None;
  int silver = 0;
  int gold = 0;
  /// The part of `silver` that the grade added.
  int gradeBonus = 0;
  /// Before the mission's experience was added.
  Experience before;
};

}  // namespace game
