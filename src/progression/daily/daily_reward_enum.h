#pragma once

namespace game {

/// The step of the login streak, which multiplies what the day's first mission earns.
enum class DailyRewardEnum { Day1, Day2, Day3, Day4, Day5, Nope };

}  // namespace game
