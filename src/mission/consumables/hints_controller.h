#pragma once

#include "engine/scene/game_object.h"

namespace game {

class GameController;

/// Teaches the grenade and the medkit, each once in the life of a save.
class HintsController : public engine::Component {
 public:
  engine::Ref<GameController> gameController;
  engine::Ref<engine::GameObject> GrenadeHintView;
  engine::Ref<engine::GameObject> MedkitHintView;
  using Needs = engine::Needs<&HintsController::GrenadeHintView, &HintsController::MedkitHintView>;

  /// Grenades cannot be thrown before it has.
  static bool GrenadeHintWasShown();

  /// After a moment, freezes the game until the grenade button is pressed.
  void GrenadeHintShow();
  void GrenadeHintHide();
  /// Also unlocks the medkit button.
  void MedkitHintShow();
  void MedkitHintHide();

 private:
  void GrenadeHint();
};

}  // namespace game
