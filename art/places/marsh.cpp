// A causeway through a drowned graveyard.

#include "art/places/country/country.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr uint32_t kStone = 0xa4aca8, kLichen = 0x4c6448;
constexpr float kWaterLevel = -0.14f;
constexpr vec2 kChapel{13, -60};

// Two terms work against each other. The knoll is full within 6 of kChapel and gone by 24, and its
// ramp on x keeps it off the causeway. Pools begin 2.6 out from the centre line and are cancelled
// where the knoll is full, so the chapel stands dry. In a full pool the fixed 0.22 alone already
// reaches below kWaterLevel.
float Height(vec2 at) {
  const float knoll = Ramp(glm::distance(at, kChapel), 24, 6) * Ramp(at.x, 3, 10);
  const float pools = Ramp(std::abs(at.x), 2.6f, 4) * Patches(at, 8, 0.42f) * (1 - knoll);
  return 1.4f * knoll - pools * (0.22f + 0.3f * Wild(at, 3)) + Wild(at, 4) * 0.15f * Rough(at, 3);
}

// Coats go on in order, so the dark wet one lies over the rest: it starts at height -0.02, is half
// there at -0.08 and is complete at the waterline.
Soil Colour(const Spot& spot) {
  return Soil(0x46583e)
      .Coat(0x6c7850, Patches(spot.at, 3.5f))
      .Coat(0x5c5a50, Verge(spot.at))
      .Coat(0x262c26, Ramp(spot.height, -0.02f, kWaterLevel))
      .Shade(1 + 0.1f * Speckle(spot.at));
}

Shape Aged(const Shape& shape) {
  return shape.In(Matte(kStone, 1)).Mottled(kLichen, vec3(0.6f), 0.7f);
}

// The shaft starts 0.3 below zero to stay planted on uneven ground. A height of 1.4 gives a shaft
// 0.154 thick, with the crossbar centred about 1.01 up.
Shape Cross(float height) {
  const float arm = height * 0.11f;
  return Block({-arm / 2, -0.3f, -arm / 2}, {arm / 2, height, arm / 2}) +
         Box({height * 0.52f, arm, arm * 0.9f}).At(0, height * 0.72f, 0);
}

std::vector<Prop> Graves() {
  // Lathe pairs give height first, then radius, so the last kind is a four-sided obelisk 2.15
  // tall.
  const Shape kinds[] = {
      Cross(1.4f),
      Prism({{-0.33f, -0.3f},
             {0.33f, -0.3f},
             {0.33f, 0.8f},
             {0.17f, 1.02f},
             {-0.17f, 1.02f},
             {-0.33f, 0.8f}},
            -0.07f, 0.07f),
      Cross(1.7f) + Box({0.6f, 0.6f, 0.5f}),
      Lathe({{-0.3f, 0.4f}, {0.5f, 0.4f}, {0.55f, 0.26f}, {1.9f, 0.16f}, {2.15f, 0}},
            {.sides = 4})};
  return Several(8, [&](int seed) {
    return Standing(Aged(kinds[seed % 4]).Turned(9 * Jitter(seed), 0, 11 * Jitter(seed + 8)), 0.9f);
  });
}

Shape Vault() {
  const Shape body = Block({-1.6f, -0.5f, -2}, {1.6f, 2.6f, 1.2f}) + Box({4, 0.5f, 4.8f}) +
                     Prism({{-2, 2.6f}, {2, 2.6f}, {0, 3.8f}}, -2.2f, 2.1f) +
                     Rod({1.35f, 0.2f, 1.8f}, {1.35f, 2.6f, 1.8f}, 0.19f).Paired() +
                     Cross(1.1f).At(0, 3.8f, 1.8f);
  // The lit doorway is joined after Aged, so stone and lichen do not cover it. At 1.24 it sits
  // just proud of the front wall at 1.2.
  return Aged(body.Divided(1.4f)) +
         Patch({-0.55f, 0.25f}, {0.55f, 2.1f}, 1.24f).In(Glowing(0x38a868));
}

Shape Railings(int bars) {
  // Twenty bars make a length of 5: bars stand from 0 to 4.75 and the two pillars at 0 and 5.
  const float length = 0.25f * float(bars);
  const Shape bar =
      Decal({{-0.018f, 0}, {0.018f, 0}, {0.018f, 1.5f}, {0, 1.7f}, {-0.018f, 1.5f}}).TwoSided();
  return (bar.Repeated(bars, kX * 0.25f) +
          Strut(kY * 0.4f, {length, 0.4f, 0}, 0.04f).Repeated(2, kY * 0.9f))
             .In(kIron) +
         Aged(Box({0.45f, 2.2f, 0.45f}).At(0, 0.7f, 0) + Ball(vec3(0.2f), 6).At(0, 2, 0))
             .Repeated(2, kX * length);
}

void Furnish(LitLandscape& land) {
  land.Put(BellTower(9.5f, 0, 0x8c9490), kChapel + vec2(-3.5f, 0), -10);
  land.Put(Walls({.bays = 3,
                  .storeys = 1,
                  .bay = {3.2f, 7},
                  .window = {1.3f, 3.8f},
                  .wall = 0x8c9490,
                  .ruin = 0.5f,
                  .bricks = 0.6f},
                 2)
               .At(0, -0.6f, 0),
           kChapel + vec2(3.5f, 1), -10);
  land.Reserve(kChapel, 8);
  // The third number is the vault's turn in degrees, not a height. It also aims Bearing below, so
  // the lamp stays before the door, beyond the pillars at 1.8.
  for (const vec3 site : {vec3(-14, -35, 28), {16, -36, -35}}) {
    land.Put(Vault(), vec2(site), site.z);
    land.Reserve(vec2(site), 3.6f);
    const vec3 door = land.OnGround(vec2(site)) + Bearing(site.z) * 2.6f + kY * 1.2f;
    land.AddLight({door, 0x2c7850, 7});
    land.AddPoint("Lamp", door);
  }
  land.Put(Railings(20).Turned(6, 0, 0), {-11, -41}, 8);
  land.Put(Railings(18).Turned(-8, 0, 0), {4.5f, -40}, -6);
  land.Put(Railings(16).Turned(10, 0, 0), {7.4f, -14}, 72);
  land.Put(Aged(Cross(3) + Ring(0.5f, 0.09f).At(0, 2.16f, 0)).Turned(0, 0, -7), {-9.2f, -21.5f},
           15);
  for (const vec2 at : {vec2(-6, -52), {-19, -55}, {6, -47}, {-9.5f, -26}})
    land.AddPoint("Lamp", {at.x, 1.3f, at.y});
  land.AddPoint("Mist", kBehindTheDead);
  land.AddBackdrop(Water({-130, -170}, {130, 50}, 6, 0x101e26, 0x48687c).At(0, kWaterLevel, 0));
}

void Plant(Landscape& land) {
  const auto graves = Graves();
  for (const vec2 row : Paced({{0, -4}, {0, -58}}, 3)) {
    for (const vec2 plot : Paced({{-28, row.y}, {28, row.y}}, 2.1f)) {
      const vec2 at = plot + 0.5f * vec2(Speckle(plot), Speckle(plot + 1.f));
      // The last limit on x widens with distance: 11.2 at y = -4, and 28, the end of the row, by y
      // = -25. The Speckle test then leaves random gaps.
      if (FromLanes(at) < 0.6f || std::abs(at.x) < 4 || std::abs(at.x) > 8 - 0.8f * at.y ||
          Speckle(at) > 0.45f)
        continue;
      // With Speckle between -1 and 1 the index runs from int(0.1) = 0 to int(7.9) = 7. Change the
      // 4 and 3.9 along with the number of props Graves makes.
      land.Put(graves[int(4 + 3.9f * Speckle(at + 2.f))], at, 25 * Speckle(at + 3.f), 0.85f);
    }
  }
  const auto trees = Several(4, [](int seed) { return DeadTree(seed, 0x3c4240); });
  land.Put(trees[0], {-12, -46}, 0, 1.45f);
  land.Put(trees[1], {12.5f, -25}, 40, 1.1f);
  land.Put(trees[2], {-14.5f, -26}, 0, 1.1f);
  land.Scatter(trees, {.area = {{-90, -140}, {90, 40}},
                       .count = 90,
                       .size = {0.9f, 1.7f},
                       .fromLanes = 12,
                       .fromTrack = 7});
  land.Scatter({Poplar(0, {0x101c18, 0x2c4434})},
               {.area = {{18, -95}, {50, -55}}, .count = 9, .size = {0.6f, 0.95f}});
  // Reeds are likeliest within 0.05 of the waterline, half as likely 0.125 away, and gone at 0.2,
  // whether above or below it.
  const Chance atTheWatersEdge = [](const Spot& spot) {
    return Ramp(std::abs(spot.height - kWaterLevel), 0.2f, 0.05f);
  };
  land.Scatter(Tufts({.tip = 0x98a070,
                      .height = 1.3f,
                      .count = 7,
                      .width = 0.025f,
                      .spread = 0.3f,
                      .head = 0x40301f,
                      .headSize = {0.035f, 0.12f}}),
               {.area = {{-30, -58}, {30, 0}}, .count = 900, .chance = atTheWatersEdge});
  Carpet(land, Tufts({.tip = 0x8ca070}), 700,
         [](const Spot& spot) { return spot.height > kWaterLevel; });
}

}  // namespace

engine::Model Marsh() {
  LitLandscape land({.height = Height, .paint = Colour});
  LayTrack(land, {.to = 60, .ballast = 0x626660});
  // Furnish goes before Plant so that its reserved circles are in place when the scattering
  // starts.
  Furnish(land);
  Plant(land);
  land.AddBackdrop(
      Silhouette({.radius = 190,
                  .height = [](vec2 at) { return 8 + 3 * Swell(at, 45) + 1.6f * Speckle(at); },
                  .foot = 0x30505c,
                  .crest = 0x0c1820,
                  .pieces = 500}));
  return land.BuildLit();
}

}  // namespace art::places
