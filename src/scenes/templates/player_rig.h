#pragma once

#include "engine/scene/game_object.h"

namespace game {
class GameController;
}

namespace game::scenes {

/// Stands the player at `position`, facing -z, with a view that turns, a camera for the world and
/// one for the held gun. AddCombatControls then gives him his controls.
void AddPlayer(engine::Ref<GameController> mission, engine::Vec3 position);

}  // namespace game::scenes
