/*
 * Registers on a shelf, under its name, a recipe for each boss, hero, zombie and mercenary. A
 * recipe builds its model and saves it to the path that it is given.
 */
#include <array>
#include <string>

#include "art/cast/cast.h"
#include "art/workshop/shelf.h"
#include "foundation/enums.h"
#include "foundation/tables/mercenary_data.h"

namespace art {
namespace {

using Make = engine::Model (*)();

/// By type, from zombie_t1 on.
constexpr auto kZombies =
    std::to_array<Make>({cast::TestSubject, cast::Infantryman, cast::GasTrooper, cast::Stoker,
                         cast::Widow, cast::Bat, cast::Kamikaze, cast::Officer, cast::Ghoul});
// This catches a missing entry but not two that are swapped, since the position alone ties a model
// to its type.
static_assert(kZombies.size() == game::kEnemyTypeCount, "a model for each type");

/// By id, from mercenary_1 on.
constexpr auto kMercenaries =
    std::to_array<Make>({cast::Private, cast::Medic, cast::Occultist, cast::Hunter, cast::Veteran});
static_assert(kMercenaries.size() == game::MercenaryData::kCount, "a model for each mercenary");

void Add(Shelf& shelf, const std::string& name, Make make) {
  // `make` is captured by value and runs only when the recipe is called, so stocking builds no
  // models.
  shelf.Add(name, [make](const std::filesystem::path& path) { engine::SaveModel(make(), path); });
}

}  // namespace

void Stock(Shelf& shelf) {
  Add(shelf, "boss_1", cast::Furnace);
  Add(shelf, "boss_2", cast::Abomination);
  Add(shelf, "hero", cast::Hero);
  for (size_t i = 0; i < kZombies.size(); ++i) {
    // Names count from 1 and the array from 0: kZombies[0] becomes "zombie_t1" and the ninth entry
    // "zombie_t9".
    Add(shelf, "zombie_t" + std::to_string(i + 1), kZombies[i]);
  }
  for (size_t i = 0; i < kMercenaries.size(); ++i) {
    Add(shelf, "mercenary_" + std::to_string(i + 1), kMercenaries[i]);
  }
}

}  // namespace art
