#pragma once

#include "scenes/levels/level.h"

// One file each.
namespace game::scenes {

Level Refinery();
Level GoodsYard();
Level Station();
Level Harbour();
Level Camp();

}  // namespace game::scenes
