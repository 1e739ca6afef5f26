/*
 * Fills in the card for a boss or a new zombie, pauses the game and loads the mission's scene
 * behind the card. The object outlives the scene change, so Load can go on to swap the label for
 * the continue control. From then on CloseLoader, reached from the back key too, lifts the pause
 * and removes the screen.
 */
#include "menus/loading/loading_game.h"

#include "enemies/tints.h"
#include "engine/render/graphics.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/mission_data.h"
#include "menus/loading/zombie_descriptions.h"
#include "menus/menu_controller.h"
#include "mission/game_controller.h"

namespace game {
namespace {

constexpr float kReadingSeconds = 2;
constexpr float kSecondsPerDot = 0.5f;
constexpr int kMostDots = 3;

}  // namespace

void LoadingGame::OnCreate() {
  engine::KeepAcrossScenes(Owner());
  StartRoutine(&LoadingGame::AnimateLabel);
}

void LoadingGame::Start() {
  Mission = MissionData::MissionToRun;
  EnemyID = MissionData::GetZombieIDinLoader(Mission);
  if (MissionData::IsBossFight()) {
    Title->text = "BOSS FIGHT";
    // The remainder picks the figure: mission 12 shows entry 0 and mission 13 entry 1.
    Bosses[size_t(Mission) % Bosses.size()]->SetActive(true);
    ZombieDesc2->text = "BOSS IS VULNERABLE WHEN IT TURNS RED";
  } else {
    Title->text = "NEW ZOMBIE";
    ShowZombie();
  }
  GameController::isPause = true;
  Button->SetActive(false);
  Loading->Owner()->SetActive(true);
  engine::Graphics::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  StartRoutine(&LoadingGame::Load);
}

void LoadingGame::ShowZombie() {
  // EnemyID counts from 1. An ID of 8 gives index 7, so type 1 and colour 2; an ID of 0 gives -1
  // and leaves the card without a figure.
  const int index = EnemyID - 1;
  if (index < 0 || index >= std::ssize(zombiedesc)) return;
  const int type = index / kEnemyColorCount;
  ZombiesRenderer[type]->material.tint = kEnemyTints[index % kEnemyColorCount];
  Zombies[type]->SetActive(true);
  ZombieDesc->text = zombiedesc[index];
}

engine::Routine LoadingGame::AnimateLabel() {
  for (int dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
    Loading->text = "Loading" + std::string(dots, '.');
    co_await engine::Seconds(kSecondsPerDot);
  }
}

engine::Routine LoadingGame::Load() {
  const auto load = engine::LoadSceneInBackground(
      MenuController::IsTutorial ? "Level_01" : MissionData::GetMissionScene());
  while (!load->isDone) co_await engine::NextFrame();
  // Counted from the end of the load, so even a quick one leaves time to read.
  co_await engine::Seconds(kReadingSeconds);
  Loading->Owner()->SetActive(false);
  Button->SetActive(true);
  // Set only now, so that the back key cannot close the card during the load.
  Global::BackAction = WhileAlive(&LoadingGame::CloseLoader);
}

void LoadingGame::CloseLoader() {
  Global::BackAction = nullptr;
  // The control is inactive until the load and the reading time are over, so an earlier call
  // leaves the game paused.
  if (!Button->IsActive()) return;
  GameController::isPause = false;
  engine::Destroy(Owner());
}

}  // namespace game
