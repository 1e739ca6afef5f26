#pragma once

#include "scenes/levels/level.h"

// One file each.
namespace game::scenes {

Level Refinery();

}  // namespace game::scenes
