#pragma once

#include "engine/scene/game_object.h"

namespace game {
class GameController;
}

namespace playtest {

/// What the fighting bot is willing to use up, besides ammunition.
struct Habits {
  bool throwsGrenades = true;
  bool usesMedkits = true;
  bool paysToCool = true;
};

/// What the bot makes of one look at the fight. Either may be empty.
struct Intent {
  /// The point to shoot at: a head, or the middle of a prop.
  engine::Ref<engine::GameObject> mark;
  /// The HUD control to press.
  engine::Ref<engine::GameObject> control;
};

/// Only reads the scene. `previousMark` is kept unless something is clearly more urgent.
Intent Consider(const game::GameController& mission, const Habits& habits,
                engine::Ref<engine::GameObject> previousMark);

}  // namespace playtest
