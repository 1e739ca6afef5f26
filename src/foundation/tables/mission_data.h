#pragma once

#include <array>
#include <string>

#include "foundation/tables/mission_columns.h"

namespace game {

/// The table of normal missions, their saved state, and the mission that is being played.
class MissionData : public TableData<MissionData>, public MissionColumns<MissionData> {
 public:
  static constexpr std::string_view kResource = "Data/MISSIONS";
  static constexpr int kBossMissionCount = 6;
  static constexpr std::array<std::string_view, 11> MissionScenes = {
      "Level_01", "Level_02", "Level_03", "Level_04", "Level_05", "Level_06",
      "Level_07", "Level_08", "Level_09", "Level_10", "Level_11"};

  /// The row that is read in the tables.
  static inline int MissionToRun = 1;
  /// The number that the player sees and that the win is recorded under.
  static inline int MissionToRuntxt = 1;
  static inline GameModeEnum GameModeToRun = GameModeEnum::KillBoss;
  static inline GameDifficultyEnum GameDifficultyToRun = GameDifficultyEnum::Easy;

  static void StartMission(int mission, int missiontxt, GameDifficultyEnum difficulty,
                           GameModeEnum mode);
  static bool IsBossFight() { return GameModeToRun == GameModeEnum::KillBoss; }

  /// Draws the chosen mission's scene from a bag, so that none returns before all have been seen.
  static std::string GetMissionScene();

  /// The weights by which the map rolls a mission's mode and difficulty.
  static int GetKillModeChance(int mission) { return At(mission, 10).Int(); }
  static int GetSurviveChance(int mission) { return At(mission, 11).Int(); }
  static int GetKillBossChance(int mission) { return At(mission, 12).Int(); }
  static int GetEasyChance(int mission) { return At(mission, 13).Int(); }
  static int GetMediumChance(int mission) { return At(mission, 14).Int(); }
  static int GetHardChance(int mission) { return At(mission, 15).Int(); }

  /// The most zombies to kill, and the longest time to survive: a mission that lasts longer is a
  /// slip of the table's. With none it would be won at once. With no difficulty, either gives 0.
  static constexpr int kMostKills = 1000;
  static constexpr int kLongestSurvival = 60 * 60;

  /// Zombies to kill.
  static int GetConditionToPassKillMode(GameDifficultyEnum difficulty, int mission) {
    const auto cell = AtDifficulty(difficulty, mission, 16);
    return cell ? cell->IntIn(1, kMostKills) : 0;
  }
  /// Seconds to survive.
  static int GetConditionToPassSurvive(GameDifficultyEnum difficulty, int mission) {
    const auto cell = AtDifficulty(difficulty, mission, 19);
    return cell ? cell->IntIn(1, kLongestSurvival) : 0;
  }

  static bool MissionDone(int mission);
  /// Records a win. A boss win moves on to the next boss and restarts the count towards it.
  static void MissionComplete(int mission, bool boss);
  /// The boss mission that the map offers next. The last one repeats.
  static int GetBossMission();

  /// The marker's place on the map, or -1 before it has one.
  static int GetMissionPlaceHolder(int mission);
  static void SetMissionPlaceHolder(int mission, int place);
  /// Nope until the map has rolled it.
  static GameDifficultyEnum GetMissionDiff(int mission);
  static void SetMissionDiff(int mission, GameDifficultyEnum difficulty);
};

}  // namespace game
