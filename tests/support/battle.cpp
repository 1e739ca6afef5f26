/*
 * Brings a mission scene up to its first frame of fighting and lets a test end it. The constructor
 * fills the tables and starts the mission before it loads the scene, and holds the game paused
 * until the scene has been adjusted. Win only sets the goal's values, so frames must run
 * afterwards, as AwaitResult does, before a result can show.
 */
#include "tests/support/battle.h"

#include <stdexcept>

#include "enemies/boss/boss_controller.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/distributed_prefs.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mission_data.h"
#include "menus/menu_controller.h"
#include "mission/result/gameplay_mission_status.h"
#include "progression/daily/daily_reward_controller.h"
#include "scenes/catalogue.h"

namespace support {

using namespace game;

Battle::Battle(const BattleOptions& options) {
  scenes::RegisterAll();
  DistributedPrefs::SetInt("GrenadeHint", !MenuController::IsTutorial);
  GunData::SetPrimaryWeapon(options.gun);
  Global::SetSoftBalance(options.silver);
  Global::SetHardBalance(options.gold);
  Global::SetArmor(options.armour);
  if (!options.dailyBonus) DailyRewardController::GetReward();
  MissionData::StartMission(options.row, options.row, options.difficulty, options.mode);

  // The pause covers the two frames in which the scene sets itself up, so the cutscenes can be
  // removed and prepare can run before any fighting.
  GameController::isPause = true;
  engine::LoadScene(options.scene);
  RunFrames(2);
  mission = GameController::instance;
  player = mission->playercontroller;
  if (!options.cutscenes) mission->IntroOutro = {};
  if (options.prepare) options.prepare(*mission);
  GameController::isPause = false;
  RunFrames(2);

  if (options.waves) return;
  // The routines stop first, so that none can add a zombie after the list has been cleared. The
  // count on the map is then set to match.
  mission->wavemanager->StopAllRoutines();
  for (const auto& zombie : mission->wavemanager->Zombies()) engine::Destroy(zombie->Owner());
  mission->wavemanager->SetEnemyOnMap(0);
  RunFrames();
}

engine::Vec2 Battle::PointOf(engine::Ref<engine::GameObject> control) const {
  return player->cameragui->WorldToScreen(control->Position());
}

void Battle::PressBack() const {
  engine::input::PressBack();
  RunFrames();
}

void Battle::Win() {
  if (mission->gamemode == GameModeEnum::KillMode) mission->EnemyKilled = mission->EnemyToKill;
  mission->TimeToSurvive = 0;
  if (mission->BossToKill) mission->BossToKill->HP = 0;
}

void Battle::AwaitResult() const {
  // Thirty seconds of game time are 1800 frames, however long they take to run.
  if (!RunUntil([this] { return mission->gameplayMissionStatus->IsLive(); }, 30)) {
    throw std::runtime_error("The result screen did not come");
  }
}

}  // namespace support
