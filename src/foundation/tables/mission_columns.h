#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>

#include "foundation/enums.h"
#include "foundation/tables/table.h"

namespace game {

/// The columns that the tables of missions and of boss missions share. `Data::Rows()` is the table.
template <class Data>
class MissionColumns {
 public:
  static std::string GetMissionName(int mission) { return At(mission, 2).Text(); }
  /// A '/' in the briefing breaks its line.
  static std::string GetMissionDesc(int mission) { return At(mission, 3).Text(); }

  static int GetNormalCoinsReward(GameDifficultyEnum difficulty, int mission) {
    return ByDifficulty(difficulty, mission, 26);
  }
  static int GetGoldCoinsReward(GameDifficultyEnum difficulty, int mission) {
    return ByDifficulty(difficulty, mission, 39);
  }
  static int GetMissionShareGold(int mission) { return At(mission, 87).Amount(); }
  static int GetMissionShareNormal(int mission) { return At(mission, 88).Amount(); }

  /// Added to every zombie's hit points, its damage, and its seconds to reach its target.
  static float GetMissionHPBonus(int mission) { return At(mission, 47).Decimal(); }
  static int GetMissionDMGBonus(int mission) { return At(mission, 48).Int(); }
  /// What a zombie's bite of `damage` takes in this mission. Throws below 0, as it would heal.
  static float GetDamage(float damage, int mission) {
    const Cell bonus = At(mission, 48);
    const float total = damage + float(bonus.Int());
    if (total < 0) bonus.Fail(fmt::format("a bite of {} would heal", damage));
    return total;
  }
  static float GetMissionSPDBonus(int mission) { return At(mission, 49).Decimal(); }
  /// What a zombie of `seconds` to the target takes in this mission. Throws unless it is above 0,
  /// as the zombie would never reach the player.
  static float GetTimeToTarget(float seconds, int mission) {
    const Cell bonus = At(mission, 49);
    const float time = seconds + bonus.Decimal();
    if (!(time > 0)) bonus.Fail(fmt::format("a zombie of {} seconds would never arrive", seconds));
    return time;
  }

  /// The most zombies in a wave, and the longest wait for one, that still make a mission that
  /// ends. A wave of none would never let it end either.
  static constexpr int kMostInAWave = 100;
  static constexpr float kLongestWait = 60;

  /// Normal waves: how many, their zombies, and the seconds between spawns and before a wave.
  static int GetMinNormWav(int mission) { return At(mission, 50).Amount(); }
  /// A mission with no waves could never be won.
  static int GetMaxNormWav(int mission) { return At(mission, 51).PositiveInt(); }
  static int GetMinNormZ(int mission) { return InAWave(mission, 52); }
  static int GetMaxNormZ(int mission) { return InAWave(mission, 53); }
  static float GetNormalRespTempo(int mission) { return Wait(mission, 54); }
  static float GetNormalCountdown(int mission) { return Wait(mission, 55); }

  /// The same for the alert wave that follows them.
  static int GetMinAlertZ(int mission) { return InAWave(mission, 56); }
  static int GetMaxAlertZ(int mission) { return InAWave(mission, 57); }
  static float GetAlertRespTempo(int mission) { return Wait(mission, 58); }
  static float GetAlertCountdown(int mission) { return Wait(mission, 59); }

  /// The weights by which a zombie's type and colour are drawn.
  static int GetTypeChance(int mission, EnemysNormalType type) {
    return At(mission, 62 + static_cast<int>(type)).FirstListItem();
  }
  static int GetColorChance(int mission, EnemyColorEnum color) {
    return At(mission, 71 + static_cast<int>(color)).FirstListItem();
  }
  static int GetT1Chance(int mission) { return GetTypeChance(mission, Type::EnemyT1); }
  static int GetT2Chance(int mission) { return GetTypeChance(mission, Type::EnemyT2); }
  static int GetT3Chance(int mission) { return GetTypeChance(mission, Type::EnemyT3); }
  static int GetT4Chance(int mission) { return GetTypeChance(mission, Type::EnemyT4); }
  static int GetT5Chance(int mission) { return GetTypeChance(mission, Type::EnemyT5); }
  static int GetT6Chance(int mission) { return GetTypeChance(mission, Type::EnemyT6); }
  static int GetT7Chance(int mission) { return GetTypeChance(mission, Type::EnemyT7); }
  static int GetT8Chance(int mission) { return GetTypeChance(mission, Type::EnemyT8); }
  static int GetT9Chance(int mission) { return GetTypeChance(mission, Type::EnemyT9); }

  /// The zombie on the loading card: type * 5 + colour + 1, or 0 for none.
  static int GetZombieIDinLoader(int mission) { return At(mission, 85).Int(); }

 protected:
  static Cell At(int mission, int column) { return Data::Rows().At(mission + 1, column); }

  /// Reads one of three columns side by side. With no difficulty, gives 0.
  static int ByDifficulty(GameDifficultyEnum difficulty, int mission, int easyColumn) {
    const auto cell = AtDifficulty(difficulty, mission, easyColumn);
    return cell ? cell->Amount() : 0;
  }
  static std::optional<Cell> AtDifficulty(GameDifficultyEnum difficulty, int mission,
                                          int easyColumn) {
    using enum GameDifficultyEnum;
    if (difficulty < Easy || difficulty > Hard) return std::nullopt;
    return At(mission, easyColumn + static_cast<int>(difficulty) - static_cast<int>(Easy));
  }

 private:
  static int InAWave(int mission, int column) { return At(mission, column).IntIn(1, kMostInAWave); }
  static float Wait(int mission, int column) {
    return At(mission, column).DecimalIn(0, kLongestWait);
  }

  using Type = EnemysNormalType;
};

}  // namespace game
