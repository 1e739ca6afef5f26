#pragma once

#include "engine/core/ref.h"

namespace game {
class GameController;
}

namespace game::scenes {

/// Builds the result screen, hidden, and gives it to `mission`.
void AddResultScreen(engine::Ref<GameController> mission);

}  // namespace game::scenes
