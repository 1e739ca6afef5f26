#include "art/cast/cast.h"
#include "art/workshop/shelf.h"

namespace art {

void Stock(Shelf& shelf) {
  using namespace cast;
  const std::pair<const char*, engine::Model (*)()> models[] = {
      {"boss_1", Furnace},        {"boss_2", Abomination},   {"hero", Hero},
      {"mercenary_1", Private},   {"mercenary_2", Medic},    {"mercenary_3", Occultist},
      {"mercenary_4", Hunter},    {"mercenary_5", Veteran},  {"zombie_t1", TestSubject},
      {"zombie_t2", Infantryman}, {"zombie_t3", GasTrooper}, {"zombie_t4", Stoker},
      {"zombie_t5", Widow},       {"zombie_t6", Bat},        {"zombie_t7", Kamikaze},
      {"zombie_t8", Officer},     {"zombie_t9", Ghoul},
  };
  for (const auto& [name, make] : models) {
    shelf.Add(name, [make = make](const std::filesystem::path& path) {
      engine::SaveModel(make(), path);
    });
  }
}

}  // namespace art
