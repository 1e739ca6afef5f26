/*
 * Declares the model makers of the built places and the call that puts them on a shelf.
 */
#pragma once

#include "engine/assets/model.h"

namespace art {
class Shelf;
}

namespace art::places {

engine::Model Refinery();
engine::Model GoodsYard();
engine::Model Station();
engine::Model Harbour();
engine::Model Camp();

// What their cutscenes move.
engine::Model Semaphore();
engine::Model MedicineCrates();

void StockBuiltPlaces(Shelf& shelf);

}  // namespace art::places
