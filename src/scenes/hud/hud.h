#pragma once

#include "engine/render/camera.h"

namespace game {
class GameController;
}

namespace game::scenes {

/// Builds a mission's HUD, its panels and its result screen, all hidden, and returns their camera.
/// The controls for fighting are added afterwards, with the player.
engine::Ref<engine::Camera> AddHud(engine::Ref<GameController> mission);

}  // namespace game::scenes
