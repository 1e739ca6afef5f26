#include "art/places/built/recipes.h"

#include "art/workshop/shapes/assembly.h"
#include "art/workshop/shapes/solids.h"
#include "art/workshop/shelf.h"

namespace art {
namespace {

using namespace shapes;

constexpr float kReach = 150;
constexpr float kGauge = 1.5f;
constexpr float kSleeperPitch = 0.7f;

Shape Flat(float width, float length, float cell) {
  return Decal(Oblong(width, length)).Facing(kY).Divided(cell);
}

Shape Track() {
  const Shape ballast = Flat(3.6f, 2 * kReach, 2.5f).At(0, 0.02f, 0).In(Matte(0x77706a, 1));
  const Shape sleepers = Box({2.4f, 0.1f, 0.26f})
                             .In(Timber(0x4c3626))
                             .Repeated(int(kReach / kSleeperPitch), kZ * kSleeperPitch)
                             .At(0, 0.02f, -kReach * 0.7f);
  const Shape rails = Box({0.08f, 0.11f, 6})
                          .In(Metal(0x8a8480))
                          .Repeated(int(kReach / 3), kZ * 6.f)
                          .At(kGauge / 2, 0.115f, -kReach)
                          .Paired();
  return ballast + sleepers + rails;
}

Shape OpenCountry() {
  const Shape grass = Flat(2 * kReach, 2 * kReach, 6).In(Matte(0x6c7040, 1));
  return grass.Mottled(0x6a5638, glm::vec3(9)) + Track();
}

}  // namespace

void Stock(Shelf& shelf) {
  places::StockBuiltPlaces(shelf);
  shelf.Add("open_country",
            [](const auto& path) { engine::SaveModel(Rigid(OpenCountry()), path); });
}

}  // namespace art
