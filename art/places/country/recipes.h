/*
 * Declares the makers of the country places and of what moves in them, and the one function that
 * puts them on a shelf.
 */
#pragma once

#include "engine/assets/model.h"

namespace art {
class Shelf;
}

namespace art::places {

engine::Model Cutting();
engine::Model Gorge();
engine::Model Village();
engine::Model Forest();
engine::Model WheatFields();
engine::Model Marsh();

// What moves in them.
engine::Model Rockfall();
engine::Model BlastedRock();
engine::Model SwingSpan();
engine::Model MillSails();
engine::Model StrawBales();

void StockCountryPlaces(Shelf& shelf);

}  // namespace art::places
