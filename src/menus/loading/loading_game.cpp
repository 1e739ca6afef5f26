#include "menus/loading/loading_game.h"

#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "foundation/tables/mission_data.h"
#include "menus/menu_controller.h"
#include "mission/game_controller.h"

namespace game {
namespace {

constexpr float kReadingSeconds = 2;

}  // namespace

void LoadingGame::OnCreate() { engine::KeepAcrossScenes(Owner()); }

void LoadingGame::Start() {
  GameController::isPause = true;
  Button->SetActive(false);
  StartRoutine(&LoadingGame::Load);
}

engine::Routine LoadingGame::Load() {
  const auto load = engine::LoadSceneInBackground(
      MenuController::IsTutorial ? "Level_01" : MissionData::GetMissionScene());
  while (!load->isDone) co_await engine::NextFrame();
  co_await engine::Seconds(kReadingSeconds);
  Button->SetActive(true);
  Global::BackAction = WhileAlive(&LoadingGame::CloseLoader);
}

void LoadingGame::CloseLoader() {
  Global::BackAction = nullptr;
  if (!Button->IsActive()) return;
  GameController::isPause = false;
  engine::Destroy(Owner());
}

}  // namespace game
