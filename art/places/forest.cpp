// A loggers' clearing, deep in snow.

#include "art/places/country/country.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr uint32_t kSnow = 0xe4ecf6;

// The ploughed bank starts 1.8 from the centre line and reaches its full height of 0.12 plus a
// rough share at 3, which keeps it off the rails. The broad hills come from the last term, with a
// wavelength of 90.
float Height(vec2 at) {
  const float ploughed = Ramp(std::abs(at.x), 1.8f, 3) * (0.12f + 0.1f * Rough(at, 2.6f));
  return ploughed + Wild(at, 6) * (0.5f + 0.5f * Rough(at, 7)) +
         Wild(at, 90) * (16 + 14 * Rough(at, 110));
}

Soil Colour(const Spot& spot) {
  const vec2 at = spot.at;
  return Soil(Matte(kSnow, 0.22f))
      .Coat(Matte(0xaec2de, 0.3f), 0.7f * Patches(at, 2.6f, 0.4f))
      .Coat(Matte(0x8c8c90, 0.8f), 0.5f * Verge(at) * Patches(at, 1.5f))
      .Shade(1 + 0.025f * Speckle(at));
}

Shape Snowy(const Shape& shape) { return Capped(shape, kSnow, 0.42f); }

// Each wall is a stack of eight logs spaced 0.33 apart, slightly less than their 0.38 thickness,
// so the courses bite into each other. The side walls sit 0.16 higher, half a course, so that the
// log ends interlock at the corners.
Shape LogCabin() {
  const auto logs = [](float length) {
    return Rod(-kX * length / 2.f, kX * length / 2.f, 0.19f, {.sides = 5}).Repeated(8, kY * 0.33f);
  };
  const Shape walls =
      logs(5.6f).At(0, 0, 2.6f).Paired(kZ) + logs(6).Turned(0, 90, 0).At(2.4f, 0.16f, 0).Paired();
  // The front logs reach z = 2.6 + 0.19 = 2.79, so the pane at 2.84 stands just proud of them and
  // the glazing bar at 2.86 just proud of the pane. The same window serves the side wall, whose
  // face is at 2.59: there it is shifted by 0.2 to lie at 2.64.
  const Shape window = Patch({-0.5f, 1}, {0.5f, 1.8f}, 2.84f).In(Glowing(0xffb850)) +
                       Patch({-0.03f, 1}, {0.03f, 1.8f}, 2.86f).In(kHollow);
  // The tilt follows the roof: a rise of 1.8 over half of 4.9 is about 36 degrees. Change them
  // together, or the snow will cut into the slope or float above it.
  const Shape drift = Box({3.7f, 0.35f, 6.4f}, 0.14f)
                          .Turned(0, 0, -36)
                          .At(1.45f, 3.55f, 0)
                          .Paired()
                          .In(Matte(kSnow, 0.2f));
  return walls.In(Matte(0x6c4a30, 1)).Mottled(0x3c2c20, {3, 0.3f, 3}) + window.At(1, 0, 0) +
         window.Turned(0, -90, 0).At(0.2f, 0, 0) +
         Patch({-1.5f, 0}, {-0.5f, 2}, 2.84f).In(Matte(0x2a1e16)) +
         Roof({4.9f, 1.8f, 5.3f}, 0x4a3a2c, 0x5c402a).At(0, 2.5f, 0) + drift +
         Block({0.8f, 3, -1}, {1.5f, 5, -0.3f}).In(Matte(0x68645e, 1));
}

// The cabin is modelled at the origin and then lifted 8.5, which is also the height given to the
// legs and the ladder. All three must agree.
Shape Lookout() {
  const Shape cabin =
      Boarded({3, 1.1f, 3}, 0.3f, Matte(0x9a3a28, 1)) +
      Strut({1.4f, 1, 1.4f}, {1.4f, 2.2f, 1.4f}, 0.16f).Around(4, kY).In(Matte(0x4a3626)) +
      Box({4, 0.2f, 4}).In(Matte(0x4a3626));
  // Profile points are height, then radius. With four sides the lathe gives a pyramid, and the 45
  // degree turn squares it to the walls. Its corner radius of 2.8 makes eaves about 4 across, the
  // same as the floor.
  const Shape roof = Lathe({{2.2f, 0}, {2.2f, 2.8f}, {3.5f, 0}}, {.sides = 4})
                         .Turned(0, 45, 0)
                         .In(Matte(0x4a3626));
  return (Pylon(8.5f, 4.6f, 2.6f, 0.26f) + Rungs(8.5f).At(0, 0, 1.9f)).In(Matte(0x54402e, 1)) +
         Snowy(cabin + roof).At(0, 8.5f, 0);
}

Prop Stump() {
  // The profile begins 0.2 below the ground, so uneven terrain leaves no gap under the roots.
  return Standing(
      Snowy(Lathe({{-0.2f, 0.45f}, {0.15f, 0.28f}, {0.55f, 0.26f}, {0.62f, 0}}, {.sides = 6})
                .In(Matte(0x4d3a2b, 1))),
      0.8f);
}

void Furnish(Landscape& land) {
  land.Put(Lookout(), {-8.5f, -54}, 20);
  land.Put(LogCabin(), {14.5f, -38}, -20);
  // Points don't follow the props. This one is worked out by hand from the cabin's place and its
  // turn of -20 degrees, at the chimney's top height of 5, so move it whenever the cabin moves.
  land.AddPoint("Chimney", land.OnGround({15.7f, -38}) + kY * 5.f);
  land.Put(Snowy(LogPile(4, 5)), {-11.5f, -25}, 35);
  land.Put(Snowy(LogPile(3, 4)), {9.8f, -20}, -25);
  land.Put(Snowy(LogPile(4, 6)), {8, 12});
  land.Put(Snowy(WreckedLorry(0x6a705c)), {-13, -39}, 55);
  land.Put(Snowy(Signal()), {3.9f, -46});
  // This is just in front of the cabin door and a little above its 2 high top, again set by hand.
  land.AddPoint("Lamp", land.OnGround({12.6f, -35}) + kY * 2.2f);
  // These circles are claimed before Plant scatters anything. Three of them hold no prop: (-8.5,
  // -47) widens the lookout's clearing, while (15, -30) and (13, -24) carry the cabin's on toward
  // the lane.
  for (const vec2 at : {vec2(-8.5f, -54),
                        {-8.5f, -47},
                        {14.5f, -38},
                        {15, -30},
                        {13, -24},
                        {-11.5f, -25},
                        {-13, -39},
                        {8, 12}})
    land.Reserve(at, 4.6f);
  RunTelegraph(land, {{6.5f, 110}, {6.5f, -4}, {10.5f, -27}, {6, -52}, {5, -160}});
  RunFence(land, {{-6.4f, -10}, {-8.6f, -19}}, Fencing::Rails, 0x5a4a3c);
}

void Plant(Landscape& land) {
  const auto spruces = Several(6, [](int seed) {
    // Seeds 0 and 3 take 0.45 and the other four 0.85, a mix of one to two.
    return Spruce(seed, {0x10221e, 0x2c4c40}, seed % 3 ? 0.85f : 0.45f);
  });
  land.Scatter(spruces, {.area = {{-42, -75}, {42, 60}},
                         .count = 270,
                         .size = {0.7f, 1.6f},
                         .fromLanes = 5,
                         .fromTrack = 10.5f});
  // This area contains the one above, so the larger trees are held back by their distance of 30
  // from the lanes.
  land.Scatter(spruces, {.area = {{-85, -190}, {85, 130}},
                         .count = 700,
                         .size = {1, 1.9f},
                         .fromLanes = 30,
                         .fromTrack = 10});
  land.Scatter(spruces,
               {.area = kForeground, .count = 26, .size = {0.13f, 0.3f}, .fromLanes = 1.5f});
  land.Scatter({Stump()}, {.area = {{-16, -60}, {16, 40}}, .count = 60, .fromTrack = 5.5f});
  land.Scatter(Boulders(0x646a72, kSnow, 0.45f),
               {.count = 110, .size = {0.6f, 1.9f}, .fromTrack = 7});
  Carpet(land, Tufts({.tip = 0x8a6c44, .height = 0.4f, .count = 5, .width = 0.012f}), 450,
         [](const Spot& spot) { return Patches(spot.at, 3, 0.35f); });
}

}  // namespace

// Furnish comes before Plant so that the reserved ground is known when the trees are scattered.
engine::Model Forest() {
  Landscape land({.height = Height, .paint = Colour});
  LayTrack(land, {.ballast = 0xd4dce8, .sleepers = 0x5c5450});
  Furnish(land);
  Plant(land);
  return land.Build();
}

}  // namespace art::places
