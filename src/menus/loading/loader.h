#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Brings the app up. While it exists, the back key is its own.
class Loader : public engine::Component {};

}  // namespace game
