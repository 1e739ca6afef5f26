#pragma once

#include "scenes/levels/level.h"

namespace game::scenes {

/// Builds a whole mission scene: the level, the train, the player, the waves and the HUD.
void BuildMission(const Level& level);

}  // namespace game::scenes
