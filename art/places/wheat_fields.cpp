// A strip of stubble between standing wheat, under a windmill.

#include "art/places/country/country.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr uint32_t kStraw = 0xc8a24c;
// Crop keeps the wheat off these two places and Furnish builds on them, so moving one moves its
// buildings and its clearing together.
constexpr vec2 kMill{-17, -74}, kFarm{24, -78};
constexpr float kMillHeading = 15;

/// 1 in the standing crop, whose top the ground itself makes.
float Crop(vec2 at) {
  const float fromYards = std::min(glm::distance(at, kMill) - 6, glm::distance(at, kFarm) - 13);
  // The smallest margin decides, so a lane, the strip or a yard is each enough to keep the wheat
  // down. At x = 8.3, well away from lanes and yards, the margin is 0.8, half of the 1.6 over
  // which the crop comes up.
  return Ramp(std::min({FromLanes(at) - 1.5f, std::abs(at.x) - 7.5f, fromYards}), 0, 1.6f);
}

float Height(vec2 at) {
  return 0.6f * Crop(at) + Wild(at, 70) * (4 + 5 * Swell(at, 120)) +
         Ramp(glm::length(at), 240, 450) * (14 + 12 * Swell(at, 170));
}

Soil Colour(const Spot& spot) {
  // The index below is 2.5 + 2.49 * Speckle, cut to an int. With Speckle between -1 and 1 that
  // runs from 0.01 to 4.99, entries 0 to 4, so a longer or shorter list needs new numbers there
  // too.
  constexpr uint32_t kFarFields[] = {kStraw, 0x7c9440, 0xc49a40, 0x8a6c44, 0xe0c878};
  // Flooring gives a whole plot one value and so one colour. The 0.3 slants the plots: (60, 20)
  // lands in column 66 / 55, cut to 1, but (60, -20) in 54 / 55, cut to 0.
  const vec2 at = spot.at, plot = glm::floor(vec2(at.x + 0.3f * at.y, at.y) / 55.f);
  return Soil(0x9c844c)
      .Coat(0x6e5a34, 0.5f + 0.5f * std::sin(at.x * 3.4f))
      .Coat(0x646c34, 0.7f * std::max(Patches(at, 5, 0.12f), Ramp(std::abs(at.x), 3.8f, 2.6f)))
      .Coat(0x9a8868, Verge(at) * 0.7f)
      .Coat(kStraw, Crop(at))
      .Coat(0xa47a30, Crop(at) * Patches(at, 9) * 0.7f)
      .Coat(kFarFields[int(2.5f + 2.49f * Speckle(plot))], Ramp(glm::length(at), 105, 125))
      .Shade(1 + 0.06f * Speckle(at));
}

Shape Windmill() {
  const Shape tower = Lathe({{-1, 3.3f}, {1.6f, 3.05f}, {9, 2}}, {.sides = 12})
                          .Divided(2.5f)
                          .In(Matte(0xe8e0cc, 0.7f))
                          .Mottled(0xa89478, {2, 4, 2}, 0.5f);
  // The shaft ends at y = 9.8, z = 3.3, and Furnish repeats both numbers for the point "Sails".
  // Change them together, or the sails hang off the shaft.
  const Shape cap = Lathe({{9, 0}, {9, 2.4f}, {10.4f, 1.9f}, {11.6f, 0}}, {.sides = 12}) +
                    Rod({0, 9.8f, 0}, {0, 9.8f, 3.3f}, 0.25f);
  const Shape openings =
      Patch({-0.6f, 0}, {0.6f, 2.1f}, 3.25f) + Patch({-0.35f, 5.4f}, {0.35f, 6.4f}, 2.55f);
  return tower + (cap + Gallery(3.7f).At(0, 3.2f, 0)).In(Matte(0x5a3c2a, 1)) + openings.In(kHollow);
}

Shape Barn() {
  const Shape doors = Strut({-1.6f, 0, 6.1f}, {1.6f, 3.4f, 6.1f}, 0.2f).Paired() +
                      Strut({1.6f, 0, 6.1f}, {1.6f, 3.4f, 6.1f}, 0.2f).Paired() +
                      Strut({-1.7f, 3.4f, 6.1f}, {1.7f, 3.4f, 6.1f}, 0.2f);
  // The walls are sunk by 1, so their 5.5 ends at 4.5, where the roof is set.
  return Boarded({9, 5.5f, 12}, 0.6f, Matte(0xa03a26, 1)).At(0, -1, 0) +
         Roof({9, 3.4f, 12}, 0x6c7074, 0xa03a26).At(0, 4.5f, 0) + doors.In(Paint(0xe8e0cc));
}

Shape Haystack() {
  return Lathe({{-0.3f, 1.5f}, {1.1f, 1.7f}, {2.3f, 1.2f}, {3.2f, 0}}, {.sides = 11})
             .Divided(0.9f)
             .Dented(0.1f, 0.7f)
             .In(Matte(0xc8a24c, 1))
             .Mottled(0x8c6c30, {0.3f, 2, 0.3f}, 0.7f) +
         Strut(kY * 3.f, {0.1f, 4, 0}, 0.08f).In(Matte(0x5a4630));
}

Shape Bales() {
  const Shape twine = Box({0.03f, 0.52f, 0.62f}).At(0.28f, 0, 0).Paired().In(Matte(0x6a4c28));
  const Shape bale =
      Box({1.1f, 0.5f, 0.6f}, 0.07f).In(Matte(kStraw, 1)).Mottled(0xa47e34, vec3(0.3f)) + twine;
  Shape stack;
  for (int i = 0; i < 9; ++i) {
    const int layer = i < 6 ? 0 : i < 8 ? 1 : 2;
    // Six bales lie two by three, two lie over them and one on top. Bale 5 gets x = 0.57, z =
    // 0.64; bales 6 and 7 get z = -0.32 and 0.32, astride the middle.
    const vec3 at = layer == 0 ? vec3(float(i % 2) * 1.14f - 0.57f, 0, float(i / 2 - 1) * 0.64f)
                               : vec3(0, 0, layer == 1 ? float(i) * 0.64f - 4.16f : 0);
    // Each bale is turned about its own middle before it is moved. The offset of 9 keeps the seeds
    // for turning apart from those for shading.
    stack += bale.Shaded(1 + 0.08f * Jitter(i))
                 .Turned(0, 6 * Jitter(i + 9), 0)
                 .At(at + kY * (0.25f + 0.5f * float(layer)));
  }
  return stack;
}

void Furnish(Landscape& land) {
  land.Put(Windmill(), kMill, kMillHeading);
  land.AddPoint("Sails", land.OnGround(kMill) + Bearing(kMillHeading) * 3.3f + kY * 9.8f);
  land.Put(Barn(), kFarm, -25);
  land.Put(Gabled({.bays = 2, .storeys = 1, .wall = 0xe0d8c0}, 3, 0x9a4a2c), kFarm + vec2(-10, -10),
           10);
  for (const vec2 at : {vec2(8, -44), {6.4f, -57}, {-6.8f, -52}, {-14, 20}})
    land.Put(Haystack(), at, at.x * 30);
  land.Put(Bales(), {-9.6f, -22}, 25);
  land.Put(BrokenCart(), {9.4f, -20}, -50);
  land.Put(WreckedLorry(), {-14.5f, -38}, 60);
  RunTelegraph(land, {{5.5f, 130}, {6.5f, 14}, {7.5f, -12}, {11.5f, -30}, {5, -56}, {5, -210}});
  // The wire stands at x = -7.5, the bound from which Crop measures the standing wheat.
  RunFence(land, {{-7.5f, 60}, {-7.5f, -12}}, Fencing::Wire);
  RunFence(land, {{-5, -58}, {-5, -110}}, Fencing::Rails, 0x9a8a70);
}

void Plant(Landscape& land) {
  constexpr Foliage kSummer{0x24401c, 0x6c9838};
  // x is negative along this row, and & 3 still gives 0 to 3 where % 4 would not: for x = -21.5,
  // -21 & 3 is 3, but -21 % 4 is -1.
  for (const vec2 at : Paced({{-14, -125}, {-75, -112}}, 7.5f))
    land.Put(Poplar(int(at.x) & 3, kSummer), at, at.x * 50, 0.9f + 0.15f * Speckle(at));
  const std::vector oaks{Oak(0, kSummer), Oak(1, kSummer)};
  land.Put(oaks[0], {22, -47});
  land.Scatter(oaks, {.area = {{-220, -280}, {220, 200}},
                      .count = 170,
                      .fromLanes = 70,
                      .fromTrack = 14,
                      .chance = [](const Spot& spot) { return Patches(spot.at, 40, 0.35f); }});
  const auto wheat = Tufts({.tip = 0xe0bc5c,
                            .height = 0.62f,
                            .count = 8,
                            .width = 0.022f,
                            .spread = 0.45f,
                            .head = 0xf4d880,
                            .headSize = {0.028f, 0.09f}});
  // Crop is tested first so that no stalks come up in the stubble or the yards; within the crop
  // they thin out between 4 and 16 from a lane.
  const Chance atItsEdge = [](const Spot& spot) {
    return Crop(spot.at) > 0.03f ? Ramp(FromLanes(spot.at), 16, 4) : 0;
  };
  land.Scatter(wheat, {.area = {{-24, -48}, {24, -8}}, .count = 1450, .chance = atItsEdge});
  land.Scatter(wheat, {.area = {{-12, -66}, {12, 44}}, .count = 750, .fromTrack = 7.6f});
  Carpet(land,
         Tufts({.tip = 0xe0c880, .height = 0.2f, .count = 5, .width = 0.018f, .spread = 0.25f}),
         400);
  Carpet(land,
         Tufts({.tip = 0x6c8c3c,
                .height = 0.36f,
                .count = 4,
                .width = 0.015f,
                .head = 0xe0281c,
                .headSize = {0.04f, 0.03f}}),
         330, [](const Spot& spot) { return Patches(spot.at, 5, 0.3f); });
}

}  // namespace

engine::Model WheatFields() {
  Landscape land({.height = Height, .paint = Colour});
  LayTrack(land, {.ballast = 0x9a8c78});
  Furnish(land);
  Plant(land);
  return land.Build();
}

engine::Model MillSails() {
  // One sail, standing up from the hub at the origin. The seven rungs climb from 1.4 by 0.85, so
  // the last lies at 6.5, where the outer strut ends.
  const Shape frame = Strut(vec3(0), kY * 6.6f, 0.22f) +
                      Strut({1.5f, 1.4f, 0}, {1.5f, 6.5f, 0}, 0.09f) +
                      Strut({0, 1.4f, 0}, {1.5f, 1.4f, 0}, 0.09f).Repeated(7, kY * 0.85f);
  const Shape cloth =
      Patch({0.1f, 1.5f}, {1.45f, 6.4f}, -0.06f).TwoSided().In(Matte(0xf0e6d0, 0.6f));
  return Rigid((frame.In(Matte(0x5a3c2a)) + cloth).Around(4, kZ), {.rays = 0});
}

engine::Model StrawBales() { return Rigid(Bales(), {.reach = 0.3f}); }

}  // namespace art::places
