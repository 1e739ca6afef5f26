#pragma once

#include "art/workshop/shelf.h"

namespace art::pictures {

/// Head and shoulders against a photographer's backdrop: "portrait_hero", "portrait_mercenary_1"
/// and on. A whole figure on a clear ground: "card_boss_1".
void StockPortraits(Shelf& shelf);

}  // namespace art::pictures
