/*
 * Shelves each country model under its name with a function that builds and saves it when called.
 */
#include "art/places/country/recipes.h"

#include "art/workshop/shelf.h"

namespace art::places {

void StockCountryPlaces(Shelf& shelf) {
  constexpr std::pair<const char*, engine::Model (*)()> kModels[] = {
      {"cutting", Cutting},          {"gorge", Gorge},
      {"village", Village},          {"forest", Forest},
      {"wheat_fields", WheatFields}, {"marsh", Marsh},
      {"rockfall", Rockfall},        {"blasted_rock", BlastedRock},
      {"swing_span", SwingSpan},     {"mill_sails", MillSails},
      {"straw_bales", StrawBales}};
  for (const auto& [name, make] : kModels) {
    // `make` is copied into the lambda, since the table is gone once this function returns.
    shelf.Add(name, [make = make](const auto& path) { engine::SaveModel(make(), path); });
  }
}

}  // namespace art::places
