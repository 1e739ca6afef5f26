/*
 * Stocks a shelf with the built places, then the country ones.
 */
#include "art/places/built/recipes.h"

#include "art/places/country/recipes.h"
#include "art/workshop/shelf.h"

namespace art {

void Stock(Shelf& shelf) {
  places::StockBuiltPlaces(shelf);
  places::StockCountryPlaces(shelf);
}

}  // namespace art
