#pragma once

#include "art/workshop/shelf.h"

namespace art::pictures {

/// Head and shoulders against a photographer's backdrop: "portrait_hero", "portrait_mercenary_1"
/// and on. Whole figures on a clear ground: "card_zombie_t1" and on, "card_boss_1" and
/// "card_boss_2".
void StockPortraits(Shelf& shelf);

}  // namespace art::pictures
