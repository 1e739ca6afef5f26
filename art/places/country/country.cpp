/*
 * Supplies the ground cover, rocks, chances and buildings that country places are put together
 * from. Functions that return props or a Chance are meant to be handed to Scatter or Carpet, which
 * ask the chance about each spot. Shapes come back standing about the origin, for the caller to
 * place.
 */
#include "art/places/country/country.h"

namespace art::places {

using namespace shapes;
using glm::vec2;
using glm::vec3;

void Carpet(Landscape& land, const std::vector<Prop>& kinds, int count, const Chance& chance) {
  constexpr Area kUnderfoot{{-10, -19}, {10, -6}}, kAlongTheLine{{-12, -70}, {12, 48}};
  // The areas overlap and the shares add up to 1.5, so `count` is a measure of density, not a
  // total: 620 asks for 186, 434 and 310.
  for (const auto& [area, share] :
       {std::pair(kUnderfoot, 0.3f), {kForeground, 0.7f}, {kAlongTheLine, 0.5f}}) {
    land.Scatter(kinds, {.area = area,
                         .count = int(float(count) * share),
                         .fromLanes = Scattering::kAnywhere,
                         .fromTrack = 2,
                         .chance = chance});
  }
}

std::vector<Prop> Tufts(const Blades& blades) {
  return Several(5, [&](int seed) { return Tuft(seed, blades); });
}

std::vector<Prop> Boulders(uint32_t rock, uint32_t cap, float capped) {
  return Several(5, [=](int seed) {
    return Boulder(seed, rock).With([=](const Shape& stone) { return Capped(stone, cap, capped); });
  });
}

std::vector<Prop> Crags(uint32_t rock, uint32_t cap) {
  return Several(7, [=](int seed) {
    const auto cut = [&](int facets) {
      const Shape block = Stone(seed, {1.9f, 1.9f + 0.7f * Jitter(seed), 1.5f}, rock, facets, 0.6f);
      return Capped(block.Turned(7, 0, 5).Mottled(0x4c4640, {3, 0.9f, 3}, 0.45f), cap, 0.2f);
    };
    // Both levels of detail are cut with the same seed and size, so the rock keeps its general
    // form when one replaces the other.
    return Prop{.fine = cut(16), .coarse = cut(9), .shade = 3.5f};
  });
}

Chance Steeper(float slope) {
  // Fades in round the limit instead of switching: for 0.9 it is 0 up to 0.72 and 1 from 1.08.
  // Gentler is the exact complement.
  return [=](const Spot& spot) { return Ramp(spot.slope, slope * 0.8f, slope * 1.2f); };
}

Chance Gentler(float slope) {
  return [steep = Steeper(slope)](const Spot& spot) { return 1 - steep(spot); };
}

// The bounds run downward, so this is 1 below 2.2 and 0 above 3.6. Swell makes the edge waver.
float Verge(vec2 at) { return Ramp(std::abs(at.x) + 0.7f * Swell(at, 2.1f), 3.6f, 2.2f); }

Shape BellTower(float height, float spire, uint32_t stone) {
  constexpr float kHalf = 2.1f;
  const Shape lancet =
      Decal({{-0.4f, 0}, {0.4f, 0}, {0.4f, 1.4f}, {0, 2}, {-0.4f, 1.4f}}).In(kHollow);
  const Shape face = lancet.At(0.7f, height - 2.9f, 0).Paired() + lancet.At(0, height * 0.3f, 0);
  const Shape buttress = Slab({{0, -1}, {1, -1}, {0.8f, height * 0.4f}, {0, height * 0.6f}}, 0.6f)
                             .At(kHalf - 0.3f, 0, kHalf)
                             .Paired();
  const Shape courses =
      Box({2 * kHalf + 0.4f, 0.3f, 2 * kHalf + 0.4f}).Repeated(2, kY * -3.6f).At(0, height, 0);
  // Starts at y = -1, as the buttresses do, so that no gap shows where the ground falls away.
  const Shape body = Block({-kHalf, -1, -kHalf}, {kHalf, height, kHalf}).Divided(2.5f) +
                     buttress.Around(4, kY) + courses;
  const Shape pinnacle =
      Lathe({{0, 0.4f}, {1.6f, 0}}, {.sides = 4}).At(kHalf - 0.2f, height, kHalf - 0.2f);
  Shape tower =
      (body + pinnacle.Around(4, kY)).In(Matte(stone, 1)).Mottled(0x45483c, {1.5f, 4, 1.5f}, 0.5f) +
      face.At(0, 0, kHalf + 0.05f).Around(4, kY);
  // The spire's second ring is 1.2 up, so a spire must be taller than that to taper properly.
  if (spire <= 0) return tower;
  const Shape cross = Box({0.14f, 1.6f, 0.14f}) + Box({0.9f, 0.14f, 0.14f}).At(0, 0.25f, 0);
  return tower +
         Lathe({{0, kHalf}, {1.2f, kHalf * 0.62f}, {spire, 0}}, {.sides = 8})
             .In(Paint(0x3c4c4a))
             .At(0, height, 0) +
         cross.In(kIron).At(0, height + spire + 0.5f, 0);
}

Shape LogPile(int rows, float length) {
  constexpr float kRadius = 0.24f;
  const Shape log = Rod(-kZ * length / 2.f, kZ * length / 2.f, kRadius, {.sides = 7})
                        .In(Matte(0x4d3a2b, 1))
                        .Stained(0xc9a36c, [](const Vertex& vertex) {
                          return Ramp(std::abs(vertex.normal.z), 0.8f, 0.9f);
                        });
  Shape pile;
  for (int row = 0; row < rows; ++row) {
    // Each row has one log fewer and starts a radius further in, so logs rest in the hollows:
    // three rows take 4, 3 and 2.
    for (int i = 0; i <= rows - row; ++i) {
      const float luck = Jitter(row * 9 + i);
      pile += log.Shaded(1 + 0.15f * luck)
                  .At(kRadius * float(2 * i + row - rows), kRadius * (0.8f + 1.7f * float(row)),
                      0.25f * luck);
    }
  }
  return pile;
}

}  // namespace art::places
