/*
 * Sends every zombie in the wave manager's list either to its death or into retreat, as the
 * Retreat flag decides.
 */
#include "mission/consumables/granade_controller.h"

#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"

namespace game {

float GranadeController::Clicked() {
  if (Retreat) {
    RetreatGranade();
  } else {
    NormalGranade();
  }
  return 0;
}

void GranadeController::NormalGranade() {
  if (WaitTime != 0) return;
  WaitTime = Timeforgranade;
  for (const auto& zombie : wavemanager->Zombies()) zombie->Kill();
}

// Has a wait of its own, so a normal throw does not use this one up.
void GranadeController::RetreatGranade() {
  if (RetreatWaitTime != 0) return;
  RetreatWaitTime = RetreatTimeforgranade;
  for (const auto& zombie : wavemanager->Zombies()) zombie->Retreat();
}

}  // namespace game
