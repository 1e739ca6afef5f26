/*
 * Pairs each place's name with the function that makes its model, and gives the shelf a recipe
 * that builds and saves it.
 */
#include "art/places/built/recipes.h"

#include "art/workshop/shelf.h"

namespace art::places {

void StockBuiltPlaces(Shelf& shelf) {
  // The first pair fixes the types that the braced ones follow.
  for (const auto& [name, make] : {std::pair("refinery", &Refinery),
                                   {"goods_yard", GoodsYard},
                                   {"station", Station},
                                   {"harbour", Harbour},
                                   {"camp", Camp},
                                   {"semaphore", Semaphore},
                                   {"medicine_crates", MedicineCrates}}) {
    shelf.Add(name, [make = make](const auto& path) { engine::SaveModel(make(), path); });
  }
}

}  // namespace art::places
