#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class Camera;
}

namespace game {
class GameController;
}

namespace game::scenes {

/// Everything on the HUD that the player fights with: crosshairs, the gun's buttons and gauges,
/// grenade and medkit with their hints, and the row of boosts. The mission must already have its
/// player, its GUIController with a GameInterface, and its BuyItemHUDController.
void AddCombatControls(engine::Ref<GameController> mission, engine::Ref<engine::Camera> hudCamera);

}  // namespace game::scenes
