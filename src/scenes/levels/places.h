/*
 * Declares the level functions, which levels.cpp lists in mission order.
 */
#pragma once

#include "scenes/levels/level.h"

// One file each.
namespace game::scenes {

Level Cutting();
Level Gorge();
Level Village();
Level Refinery();
Level GoodsYard();
Level Forest();
Level Station();
Level Harbour();
Level WheatFields();
Level Camp();
Level Marsh();

}  // namespace game::scenes
