#pragma once

#include "engine/scene/game_object.h"

namespace game {
class GameController;
}

namespace game::scenes {

/// The overlay that sells grenades and medkits, and the panel that offers silver, both hidden.
void AddShopPanels(engine::Ref<engine::GameObject> hud, engine::Ref<GameController> mission);

}  // namespace game::scenes
