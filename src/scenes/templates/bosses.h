#pragma once

#include "engine/scene/scene.h"

namespace game::scenes {

/// 1 is the iron-masked giant and 2 the horned abomination.
engine::Template Boss(int number);

}  // namespace game::scenes
