/*
 * Fills a shelf by running each group's registration; a new group needs its call added here.
 */
#include "art/sound/recipes.h"

namespace art {

void Stock(Shelf& shelf) {
  sound::StockMusic(shelf);
  sound::StockAmbience(shelf);
  sound::StockVoices(shelf);
  sound::StockDesk(shelf);
  sound::StockGuns(shelf);
  sound::StockImpacts(shelf);
  sound::StockMachines(shelf);
}

}  // namespace art
