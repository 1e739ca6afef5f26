// A halt at the edge of a village, under its church.

#include "art/places/country/country.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

// The painted road and both gates take their z from this, so they move together.
constexpr float kCrossing = -39;

// The hills start 70 m from the origin and reach full height at 220 m, which leaves the village
// fairly flat. With both patterns at 0.5 and 1 for Rough and Wild, a far hill is 13.5 m high.
float Height(vec2 at) {
  return Wild(at, 5) * 0.15f * Rough(at, 5) +
         Wild(at, 50) * Ramp(glm::length(at), 70, 220) * (9 + 9 * Rough(at, 90));
}

Soil Colour(const Spot& spot) {
  const vec2 at = spot.at;
  // The lane's middle is where the sum is 0, near x = 0.2 * z - 2: at z = -40 it passes x = -10,
  // give or take the swell. It is bare within 1.2 m of that and gone by 2.4 m.
  const float lane = Ramp(std::abs(at.x + 2 - 0.2f * at.y + Swell(at, 5)), 2.4f, 1.2f);
  // Later coats cover earlier ones, so the earth comes after the grass. Verge, lane and crossing
  // go in as one coat by their maximum, so places where they overlap are not coated twice. The
  // speckle comes last and touches them all.
  return Soil(0x404c2c)
      .Coat(0x666034, Patches(at, 6))
      .Coat(0x744624, Patches(at, 2.5f, 0.22f))
      .Coat(0x5c4e40, std::max({Verge(at), lane, Ramp(std::abs(at.y - kCrossing), 3.5f, 2)}))
      .Shade(1 + 0.09f * Speckle(at));
}

Shape Cottage(int seed) {
  // Walls repeat after 4 seeds and tiles after 3, so a pair of colours comes back after 12. The
  // seed is used as an index and must not be negative.
  constexpr uint32_t kPlaster[] = {0xd0c0a0, 0xc09870, 0xb8b4a8, 0xb88878},
                     kTiles[] = {0x8a4028, 0x6a5838, 0x4c4a50};
  // The storeys use whole-number division: a seed % 3 of 0 or 1 gives one, and 2 gives two.
  const Facade front{.bays = 2,
                     .storeys = 1 + seed % 3 / 2,
                     .bay = {2.7f, 2.8f},
                     .window = {1, 1.2f},
                     .wall = kPlaster[seed % 4],
                     .trim = 0x4a3626,
                     .lit = 0.45f,
                     .seed = seed};
  // Roof, beams and chimney all hang on this height, so they follow the number of storeys.
  const float eaves = front.Height();
  const Shape frame =
      Patch({-0.08f, 0}, {0.08f, eaves}, 0.05f).Repeated(3, kX * 2.62f).At(-2.62f, 0, 0) +
      Patch({-2.7f, eaves - 0.1f}, {2.7f, eaves + 0.1f}, 0.06f);
  // The roof's 5.4 by 8.1 m is 2 by 3 bays of 2.7 m, and its shift of -4.05 is half the depth. The
  // front stays at z = 0 with the house behind it. A change to the bays has to be made in these
  // numbers too.
  return Walls(front, 3) +
         Roof({5.4f, 2.9f, 8.1f}, kTiles[seed % 3], front.wall).At(0, eaves, -4.05f) +
         frame.In(Matte(front.trim)) +
         Block({0.6f, eaves + 1, -3}, {1.3f, eaves + 3.6f, -2.3f}).In(Matte(0x74402e, 1));
}

Shape WaterTower() {
  // Each pair is a height and then a radius.
  const Shape tank = Lathe({{5, 0}, {5, 1.7f}, {7.6f, 1.7f}}, {.sides = 14})
                         .In(Matte(0x7a5638, 1))
                         .Mottled(0x40342a, {0.4f, 5, 0.4f});
  // A radius of 1.74 stands 0.04 m proud of the tank. The hoops are at 5.3, 6.2 and 7.1 m, all
  // below its rim at 7.6.
  const Shape hoops =
      Lathe({{0, 1.74f}, {0.1f, 1.74f}}, {.sides = 14}).Repeated(3, kY * 0.9f).At(0, 5.3f, 0);
  // The spout reaches toward +x. Both towers are put left of the track at a heading of 0, so it
  // points at the rails.
  const Shape spout = Tube({{1.5f, 5.3f, 0}, {3.4f, 5.5f, 0}, {3.7f, 4.7f, 0}}, 0.14f);
  return tank + (hoops + spout + Pylon(5, 3, 2.3f, 0.2f) + Rungs(7.5f).At(0, 0, 1.8f)).In(kIron) +
         Lathe({{7.6f, 0}, {7.6f, 2}, {8.7f, 0}}, {.sides = 14}).In(Paint(0x7a3424));
}

/// The platform along z, with its shelter and bench, facing -x.
Shape Halt() {
  // The block goes 0.2 m below ground, which hides small dips along its foot.
  const Shape platform =
      Block({-1.5f, -0.2f, -7}, {4, 0.55f, 7}).Divided(2).In(Matte(0x8c8272, 1)) +
      Block({-1.55f, 0.5f, -7}, {-1.2f, 0.58f, 7}).In(Matte(0xcfc6b0));
  const Shape posts = Strut({-0.4f, 0.5f, -4}, {-0.4f, 3.4f, -4}, 0.16f).Repeated(4, kZ * 2.7f);
  // A turn of -90 swings a front from +z round to -x, toward the track; the house below is turned
  // alike.
  const Shape valance =
      Boarding({9.6f, 0.45f}, 0.25f, Paint(0xd8ccb0)).Turned(0, -90, 0).At(-0.9f, 3, 0);
  const Shape bench =
      Box({0.45f, 0.07f, 1.8f}).At(1.3f, 1, 2) + Box({0.06f, 0.5f, 1.8f}).At(1.55f, 1.35f, 2);
  const Facade house{.bays = 4,
                     .storeys = 1,
                     .bay = {2.3f, 3.6f},
                     .window = {1.1f, 1.6f},
                     .wall = 0x9a5238,
                     .lit = 0.75f,
                     .bricks = 1.2f};
  // The roof's middle at x = 4.2 is the house front at 1.9 plus half the depth of 4.6, and its
  // foot at 4.1 is the platform's 0.5 plus a storey of 3.6. These must change together.
  return platform + valance + (posts + bench).In(Paint(0x35523c)) +
         Walls(house, 2).Turned(0, -90, 0).At(1.9f, 0.5f, 0) +
         Box({3, 0.12f, 9.6f}).Turned(0, 0, 10).At(0.55f, 3.7f, 0).In(Paint(0x4c4a50)) +
         Roof({4.6f, 2.2f, 9.2f}, 0x4c4a50, house.wall).At(4.2f, 4.1f, 0);
}

Shape CrossingGate() {
  Shape boom;
  for (int i = 0; i < 6; ++i)
    boom +=
        Box({0.12f, 0.8f, 0.12f}).At(0, 0.8f * float(i), 0).In(Paint(i % 2 ? 0xe0d8c8 : 0xb02c1c));
  // The boom is leaned while its foot is at the origin and lifted afterwards, so it pivots near
  // the top of the post.
  return boom.Turned(0, 0, 18).At(0, 1.1f, 0) +
         Block({-0.2f, 0, -0.2f}, {0.2f, 1.2f, 0.2f}).In(kIron);
}

void Furnish(LitLandscape& land) {
  const auto build = [&](const Shape& shape, vec2 at, float heading) {
    land.Put(shape, at, heading);
    // A building lies behind its front, so the reserved circle is centred 3 m back. At a heading
    // of 90, a front at (-16, -8) reserves around (-19, -8).
    land.Reserve(at - vec2(Bearing(heading).x, Bearing(heading).z) * 3.f, 6);
  };
  build(Halt(), {13, -31}, -12);
  build(WaterTower(), {-7.5f, -46}, 0);
  build(WaterTower(), {-5.5f, 21}, 0);
  build(BellTower(11, 7, 0xb0a08c), {13, -84}, -15);
  // The nave belongs to the bell tower just above, so the two should be moved together.
  build(Gabled({.bays = 2,
                .storeys = 1,
                .bay = {3.6f, 6.5f},
                .window = {1.1f, 3},
                .wall = 0xb0a08c,
                .lit = 1},
               4, 0x6a3828),
        {15, -86}, -100);
  int seed = 0;
  // Each site is x, z and a heading in degrees. The seed counts up along the list, so a site added
  // in the middle changes the look of every cottage after it.
  for (const vec3 site : {vec3(-16, -33, 40),
                          {-19, -48, 25},
                          {-31, -62, 10},
                          {-13, -72, 60},
                          {11, -54, -35},
                          {21, -60, -10},
                          {8, -104, -40},
                          {-12, -100, 20},
                          {-16, -8, 90},
                          {15, -6, -90},
                          {14, 14, -80},
                          {-15, 34, 110},
                          {13, 44, -120},
                          {-30, -20, 60},
                          {30, -30, -60}}) {
    build(Cottage(seed++), vec2(site), site.z);
  }
  // Turned by 180, so the two gates lean opposite ways.
  land.Put(CrossingGate(), {-3.6f, kCrossing}, 180);
  land.Put(CrossingGate(), {3.6f, kCrossing - 3});
  land.Put(Signal(), {-3.6f, 40}, 180);
  land.Put(BrokenCart(), {-9.8f, -21}, 50);
  land.Put(Stores(3), {9.6f, -19});
  land.Put(WreckedLorry(), {-23, -41}, 70);
  // Lamps on either side of the track are turned to face it.
  for (const vec2 at : {vec2(10.4f, -25), {6, -45}, {-11.5f, -30}, {5.5f, 4}})
    PutLampPost(land, at, at.x > 0 ? -90.f : 90.f);
  RunFence(land, {{-6.5f, -9}, {-8.2f, -16}}, Fencing::Pickets, 0xb8ac94);
  // It starts some 8.5 m from the end of the fence before, and the broken cart stands in that gap.
  RunFence(land, {{-11, -24}, {-13, -36}}, Fencing::Pickets, 0xb8ac94);
  RunFence(land, {{-9, 50}, {-9, -4}}, Fencing::Pickets, 0xb8ac94);
  RunTelegraph(land, {{-5.5f, -56}, {-5.5f, -190}});
}

void Plant(Landscape& land) {
  // Two of these are placed by index further down, so their order matters.
  const std::vector trees{Oak(0, {0x4a2412, 0xc8702a}), Oak(1, {0x40300f, 0xb89a30}),
                          Poplar(0, {0x34300f, 0xa89434})};
  // Trees keep well back from lanes and track. The two put by hand after this stand where they are
  // wanted, whatever these distances say.
  land.Scatter(trees, {.area = {{-90, -170}, {90, 110}},
                       .count = 130,
                       .size = {0.7f, 1.1f},
                       .fromLanes = 16,
                       .fromTrack = 19});
  land.Put(trees[0], {-19, -23}, 0, 0.75f);
  land.Put(trees[2], {22, -74}, 0, 0.9f);
  land.Scatter({Bush(0), Bush(1, {0x4a2412, 0xa85a24})},
               {.count = 170, .fromLanes = 2, .fromTrack = 8});
  Carpet(land, Tufts({.tip = 0xb09c58}), 750,
         [](const Spot& spot) { return Patches(spot.at, 4, 0.6f); });
  Carpet(land,
         Several(4,
                 [](int seed) {
                   return Pebble(seed, 0xc87430).With([](const Shape& leaf) {
                     // Flattened to 0.4 of its height, a pebble is about 0.026 m tall and passes
                     // for a fallen leaf.
                     return leaf.Scaled({0.8f, 0.4f, 0.8f});
                   });
                 }),
         500);
}

}  // namespace

engine::Model Village() {
  LitLandscape land({.height = Height, .paint = Colour});
  LayTrack(land, {.ballast = 0x5c5650});
  // The buildings go in before the plants, so their ground is already reserved when trees and
  // bushes are scattered.
  Furnish(land);
  Plant(land);
  // A ring at 420 m lies within the ground's reach of 512 m, so its foot meets land.
  land.AddBackdrop(Silhouette({.radius = 420,
                               .height = [](vec2 at) { return 24 + 12 * Rough(at, 140); },
                               .foot = 0x9a5a68,
                               .crest = 0x4a3058}));
  return land.BuildLit();
}

}  // namespace art::places
