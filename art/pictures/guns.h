#pragma once

#include "art/workshop/shelf.h"

namespace art::pictures {

/// "gun_1" to "gun_15": each gun by itself on a clear ground, 384 by 192 units.
void StockGuns(Shelf& shelf);

}  // namespace art::pictures
