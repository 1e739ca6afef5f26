#pragma once

#include <string>

#include "engine/core/ref.h"
#include "foundation/enums.h"

namespace game {
class GameController;
}

namespace playtest {

/// Starts a mission that sends no waves and is far from won, for tools that place
/// their own zombies.
engine::Ref<game::GameController> StartOnEmptyTrack(
    game::GameModeEnum mode = game::GameModeEnum::KillMode, int row = 1,
    const std::string& scene = "Level_01");

}  // namespace playtest
