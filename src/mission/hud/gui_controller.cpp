/*
 * Rewrites the mission's goal in every frame from the controller's counters, flashes the blood
 * overlays, and passes the HUD's reload, ammo and gun requests on to the mission.
 */
#include "mission/hud/gui_controller.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/widgets/text.h"
#include "foundation/tables/mission_data.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game {
namespace {

constexpr float kBloodFadeSeconds = 0.2f;
constexpr float kBloodHoldSeconds = 0.3f;

}  // namespace

void GUIController::Update() {
  const GameController& mission = *gamecontroller;
  switch (MissionData::GameModeToRun) {
    case GameModeEnum::KillBoss:
      GameRequirement->text = ": BOSS";
      break;
    case GameModeEnum::SurviveMode:
      // The cast drops the fraction, so 12.9 seconds left reads "12s".
      GameRequirement->text = fmt::format("{}s", int(mission.TimeToSurvive));
      break;
    case GameModeEnum::KillMode:
      GameRequirement->text = fmt::format("{}/{}", mission.EnemyKilled, mission.EnemyToKill);
      break;
    // Leaves whatever text was there before.
    case GameModeEnum::Nope:
      break;
  }
}

void GUIController::Flash(engine::Ref<engine::GameObject> blood) {
  engine::tween::FadeTo(blood, 1, {.time = kBloodFadeSeconds});
  // Waits until the first fade has ended at 0.2 s: the blood stays full until 0.3 s and is gone at
  // 0.5 s.
  engine::tween::FadeTo(blood, 0, {.time = kBloodFadeSeconds, .delay = kBloodHoldSeconds});
}

void GUIController::Reload() {
  // A scale of 0 means that time is stopped, and no reload may begin then.
  if (engine::time::Scale() != 0) gamecontroller->Reload();
}

void GUIController::BuyAmmo() { gamecontroller->BuyAmmo(); }

void GUIController::ChangeGun() { gamecontroller->playercontroller->GunSwipe(); }

}  // namespace game
