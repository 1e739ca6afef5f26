/*
 * Brings the game to the menu, or through the menu into a chosen mission. Mission reads all of its
 * words before it moves the game.
 */
#include "engine/scene/scene.h"
#include "foundation/tables/mission_data.h"
#include "tools/playtest/driver/command.h"
#include "tools/playtest/driver/start_up.h"

namespace playtest {
namespace {

using game::GameDifficultyEnum;
using game::GameModeEnum;

Answer Menu(Session& session, const Words&) {
  ReachMenu(session);
  return {};
}

Answer Mission(Session& session, const Words& words) {
  const int row = words.Integer(0);
  const auto mode = words.OneOf<GameModeEnum>(1, {{"kill", GameModeEnum::KillMode},
                                                  {"survive", GameModeEnum::SurviveMode},
                                                  {"boss", GameModeEnum::KillBoss}});
  const auto difficulty =
      words.OneOf<GameDifficultyEnum>(2, {{"easy", GameDifficultyEnum::Easy},
                                          {"medium", GameDifficultyEnum::Medium},
                                          {"hard", GameDifficultyEnum::Hard}});
  ReachMenu(session);
  // Difficulty goes before mode here, the reverse of the script's order: "mission 3 boss hard"
  // becomes StartMission(3, 3, Hard, KillBoss).
  game::MissionData::StartMission(row, row, difficulty, mode);
  engine::LoadScene("LoadGame");
  // One frame follows the request and nothing waits for the mission to be ready, so a script has
  // to do that itself.
  session.Step();
  return {};
}

}  // namespace

void AddMissionCommand(Commands& commands) {
  commands.insert({{"menu", Menu}, {"mission", Mission}});
}

}  // namespace playtest
