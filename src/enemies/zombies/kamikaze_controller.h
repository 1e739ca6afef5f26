/*
 * Shows the explosion object and hides the two others in a single call, which BlowUp() makes
 * before it starts the routine for the sound and the blast.
 */
#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Swaps a kamikaze's body for its explosion.
class KamikazeController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> TnT;
  engine::Ref<engine::GameObject> off1;
  engine::Ref<engine::GameObject> off2;
  using Needs =
      engine::Needs<&KamikazeController::TnT, &KamikazeController::off1, &KamikazeController::off2>;

  void Explosion() {
    TnT->SetActive(true);
    off1->SetActive(false);
    off2->SetActive(false);
  }
};

}  // namespace game
