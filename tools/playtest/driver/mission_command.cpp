#include "engine/scene/scene.h"
#include "foundation/tables/mission_data.h"
#include "tools/playtest/driver/command.h"

namespace playtest {
namespace {

using game::GameDifficultyEnum;
using game::GameModeEnum;

constexpr double kMenuPatience = 30;
/// The menu takes a few frames to settle whether this is the tutorial.
constexpr double kMenuStartSeconds = 0.25;

Answer Mission(Session& session, const Words& words) {
  const int row = words.Integer(0);
  const auto mode = words.OneOf<GameModeEnum>(1, {{"kill", GameModeEnum::KillMode},
                                                  {"survive", GameModeEnum::SurviveMode},
                                                  {"boss", GameModeEnum::KillBoss}});
  const auto difficulty =
      words.OneOf<GameDifficultyEnum>(2, {{"easy", GameDifficultyEnum::Easy},
                                          {"medium", GameDifficultyEnum::Medium},
                                          {"hard", GameDifficultyEnum::Hard}});
  session.Start();
  if (!session.Until([] { return engine::SceneName() == "Menu3.0"; }, kMenuPatience)) {
    throw std::runtime_error("a mission can only be started from the menu");
  }
  session.Wait(kMenuStartSeconds);
  game::MissionData::StartMission(row, row, difficulty, mode);
  engine::LoadScene("LoadGame");
  session.Step();
  return {};
}

}  // namespace

void AddMissionCommand(Commands& commands) { commands["mission"] = Mission; }

}  // namespace playtest
