/*
 * Loads a mission scene and gives back its controller, unpaused but with the intro off and the
 * wave manager's routines stopped. Frames are stepped directly, without a session.
 */
#include "tools/playtest/driver/empty_track.h"

#include "enemies/waves/wave_manager.h"
#include "engine/frame.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mission_data.h"
#include "mission/game_controller.h"
#include "mission/hud/gui_controller.h"
#include "scenes/catalogue.h"

namespace playtest {
namespace {

constexpr int kAssaultRifle = 4;

void Settle() {
  for (int frame = 0; frame < 3; ++frame) engine::StepFrame(1.f / 60);
}

}  // namespace

engine::Ref<game::GameController> StartOnEmptyTrack(game::GameModeEnum mode, int row,
                                                    const std::string& scene) {
  using game::GameController;
  game::scenes::RegisterAll();
  game::GunData::SetPrimaryWeapon(kAssaultRifle);
  game::MissionData::StartMission(row, row, game::GameDifficultyEnum::Easy, mode);
  // Held through the load and three frames, so that the intro is off before the mission runs
  // unpaused.
  GameController::isPause = true;
  engine::LoadScene(scene);
  Settle();

  const auto mission = GameController::instance;
  mission->TurnOnIntro = false;
  GameController::isPause = false;
  Settle();
  // Routines begun in the frames just stepped are stopped too.
  mission->wavemanager->StopAllRoutines();
  mission->guicontroller->Bonus->SetActive(false);
  mission->EnemyToKill = 999;
  return mission;
}

}  // namespace playtest
