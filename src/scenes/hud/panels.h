#pragma once

#include "engine/scene/game_object.h"

namespace game {
class GameController;
}

namespace game::scenes {

/// The pause panel, the offer of a revive and the question before quitting, all hidden.
void AddPanels(engine::Ref<engine::GameObject> hud, engine::Ref<GameController> mission);

}  // namespace game::scenes
