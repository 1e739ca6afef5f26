/*
 * Links a barrel to the mission: the controller puts one on a random spot and hands it the game
 * controller, through which the barrel later finds the zombies to kill.
 */
#include "enemies/props/barrel.h"

#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/core/random.h"
#include "mission/game_controller.h"

namespace game {

void Barrel::Start() { Owner()->SetEuler({kPitch, 0, 0}); }

void Barrel::Break() {
  // Zombies() builds a list of its own, so a kill that changes the registry does not disturb this
  // loop.
  for (const auto& zombie : gameController->wavemanager->Zombies()) {
    const float dist = glm::distance(zombie->Owner()->Position(), Owner()->Position());
    if (dist < Range) zombie->InstaKill();
  }
  LeaveBehind(ExplodeTemplate);
}

void BarrelController::SpawnBarrel() {
  const auto spot = engine::Dice().Pick(BarrelPlaceHolders);
  // The upper end is left out, so the draw is 0, 1 or 2 and one barrel in three is acid.
  const bool acid = engine::Dice().Range(0, 3) == 0;
  const auto barrel = engine::Instantiate(acid ? BarrelTemplateAcid : BarrelTemplatePetrol,
                                          spot->Position(), spot->Rotation());
  barrel->Get<Barrel>()->gameController = gameController;
  gameController->AddShootingDownObjects(barrel);
}

}  // namespace game
