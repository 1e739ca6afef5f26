/*
 * Models standing wagons, heaps of stores and lineside clutter out of simple solids. The vehicles
 * share one underframe: Chassis reaches up to kFloor, and bodies, tank and roofs are stacked from
 * that height, with Body giving the planked sides to two of them. The functions that return a
 * Shape leave its placing to the caller, while those that take a LitLandscape add to it directly,
 * along with the named points and lights that belong there.
 */
#include "art/places/built/stock.h"

#include "art/places/built/masonry.h"
#include "art/places/built/steelwork.h"
#include "art/places/tools/tools.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

// Chassis ends at this height and the bodies begin at it. The coal, its bed and the painted
// markings have heights of their own, so they must be moved by hand if this changes.
constexpr float kFloor = 1.2f;
constexpr Finish kFrame = Matte(0x2b2927);

Shape Chassis(float length) {
  // For a length of 8 this is 3.55, and the buffers add 0.4, so they end at 3.95, just within the
  // stated length.
  const float end = length / 2 - 0.45f;
  const Shape wheel = Rod({0.7f, 0.65f, 0}, {0.86f, 0.65f, 0}, 0.48f) +
                      Strut({0.98f, 0.55f, 0}, {0.98f, kFloor, 0.5f}, 0.12f).Paired(kZ);
  const Shape buffer = Strut({0.85f, 1.05f, end}, {0.85f, 1.05f, end + 0.4f}, 0.14f) +
                       Decal(Circle(0.2f, 6)).At(0.85f, 1.05f, end + 0.4f).In(Metal(0x77736c));
  // One corner is modelled and then mirrored across the vehicle and along it, which is why wheel
  // and buffer have positive x and z.
  return (Block({-1.3f, 0.92f, -end}, {1.3f, kFloor, end}) +
          (wheel.At(0, 0, end - 1.4f) + buffer).Paired().Paired(kZ))
      .In(kFrame);
}

/// Planked sides with their ironwork.
Shape Body(float height, uint32_t paint) {
  const float top = kFloor + height;
  // The boards end at x = 1.35 and z = 3.5, so the straps are centred 2 or 3 cm further out and
  // stand proud of them.
  const Shape straps = Strut({1.37f, kFloor, 3.5f}, {1.37f, top, 3.5f}, 0.12f) +
                       Strut({1.37f, kFloor, 1}, {1.37f, top, 1}, 0.12f) +
                       Strut({1.37f, kFloor, 3.5f}, {1.37f, top, 1}, 0.08f) +
                       Strut({0.45f, kFloor, 3.53f}, {0.45f, top, 3.53f}, 0.1f);
  return Boarded({2.7f, height, 7}, 0.42f, Matte(paint)).At(0, kFloor, 0) +
         straps.Paired().Paired(kZ).In(Matte(paint)).Shaded(0.55f) + Chassis(8);
}

// The outline is 3 m wide against a body of 2.7, so the eaves overhang. `eaves` must equal the top
// of the walls below.
Shape Cambered(float length, float eaves) {
  return Prism({{-1.5f, 0}, {1.5f, 0}, {0.8f, 0.36f}, {0, 0.46f}, {-0.8f, 0.36f}}, -length / 2,
               length / 2)
      .At(0, eaves, 0)
      .In(Metal(0x56585c, 0.5f));
}

}  // namespace

Shape BoxCar(uint32_t paint) {
  const Shape markings = Patch({1.6f, 2.7f}, {2.9f, 2.85f}) + Patch({1.6f, 2.4f}, {2.4f, 2.52f});
  // A half turn, not a mirror image, makes the second set of markings, so both sides look alike to
  // someone facing them.
  return Body(2.3f, paint) + Cambered(7.3f, kFloor + 2.3f) +
         markings.At(0, 0, 1.37f).Turned(0, 90, 0).Around(2, kY).In(Matte(0xc8c0a4));
}

Shape TankCar(uint32_t paint) {
  const Shape barrel = Spindle({{-3.6f, 0},
                                {-3.45f, 0.7f},
                                {-3.1f, 1.15f},
                                {-1, 1.15f},
                                {1, 1.15f},
                                {3.1f, 1.15f},
                                {3.45f, 0.7f},
                                {3.6f, 0}});
  const Shape bands = Spindle({{1.9f, 1.18f}, {2.1f, 1.18f}}).Paired(kZ).In(kFrame);
  const Shape dome = Lathe({{1, 0.45f}, {1.55f, 0.45f}, {1.7f, 0}}, {.sides = 8});
  // The barrel's axis is at 2.3 and its radius 1.15, so it sinks 5 cm into the frame. The bands
  // join after Rusted and stay free of rust.
  return (Rusted((barrel + dome).In(Paint(paint))) + bands).At(0, kFloor + 1.1f, 0) + Chassis(8) +
         Rungs(2.3f).At(0, kFloor, 1.25f).Turned(0, 90, 0).Paired().In(kFrame);
}

Shape CoalCar(uint32_t paint) {
  // The sides end at 2.5 and the block at 2.4, which leaves a rim. The block hides the lower half
  // of the dented ball, so the rest looks like a heap.
  return Body(1.3f, paint) + Block({-1.33f, kFloor, -3.48f}, {1.33f, 2.4f, 3.48f}).In(kFrame) +
         Ball({1.3f, 0.75f, 3.3f}, 8).Dented(0.2f, 0.7f).At(0, 2.35f, 0).In(Metal(0x1c1c20, 0.5f));
}

Shape Carriage(uint32_t paint) {
  const Facade side{.bays = 10,
                    .storeys = 1,
                    .bay = {1.4f, 2.3f},
                    .window = {0.95f, 0.9f},
                    .wall = paint,
                    .trim = 0xa89868};
  // Walls has its front at z = 0 and runs back two bays of 1.4 m, so moving it by 1.4 centres it
  // before the turn lays its 14 m along z.
  return Walls(side, 2).At(0, kFloor, 1.4f).Turned(0, 90, 0) + Cambered(14.4f, kFloor + 2.3f) +
         Chassis(15);
}

Shape BufferStop() {
  const Shape leg = Strut({0.75f, 0, 0}, {0.75f, 1.2f, 0}, 0.16f) +
                    Strut({0.75f, 0, -1.6f}, {0.75f, 1.1f, 0}, 0.14f);
  return leg.Paired().In(kRust) + Box({2.4f, 0.36f, 0.2f}).At(0, 1.05f, 0.15f).In(Paint(0xb8b0a0)) +
         Patch({-1.2f, 0.87f}, {-0.8f, 1.23f}, 0.26f).Repeated(3, kX).In(Paint(0x8a2a1c));
}

Shape Stores(int seed) {
  const float turn = 25 * Jitter(seed);
  // The second case is lifted by 1, the height of the first, and turned the other way, so the two
  // don't line up.
  return PackingCase({1.4f, 1, 1.1f}).Turned(0, turn, 0) +
         PackingCase({0.9f, 0.7f, 0.8f}, 0x6b6444).Turned(0, -turn, 0).At(0.1f, 1, 0) +
         PackingCase({1, 0.75f, 0.9f}, 0x927a56).Turned(0, 2 * turn, 0).At(1.4f, 0, 0.4f) +
         Drum().At(-1.2f, 0, 0.5f * Jitter(seed + 1));
}

Shape Sandbags(float length) {
  constexpr float kBag = 0.7f;
  Shape wall;
  for (int row = 0; row < 4; ++row) {
    // Each row starts half a bag later and stops half a bag sooner than the one below. A length of
    // 3.6 gives rows of 6, 5, 4 and 3 bags; at 2.1 or less the top row is empty.
    for (float x = float(row) * kBag / 2; x < length - float(row) * kBag / 2; x += kBag) {
      const float luck = Speckle({x, row});
      wall += Ball({0.42f, 0.17f, 0.3f}, 6)
                  .Turned(0, 12 * luck, 0)
                  .At(x - length / 2, 0.12f + 0.24f * float(row), 0)
                  .In(Matte(0x8e7f5c))
                  .Shaded(1 + 0.12f * luck);
    }
  }
  return wall;
}

void PutLampPost(LitLandscape& land, vec2 at, float heading, uint32_t light) {
  constexpr vec3 kBulb{0, 4.55f, 1};
  const Shape post = Tube({{0, 0, 0}, {0, 4.8f, 0}, {0, 5.2f, 0.5f}, {0, 4.9f, 1}}, 0.075f,
                          {.sides = 5, .taper = 0.5f}) +
                     Lathe({{0, 0.16f}, {0.9f, 0.13f}, {1, 0.06f}}, {.sides = 6}) +
                     Lathe({{0.1f, 0}, {0.1f, 0.36f}, {0.36f, 0}}, {.sides = 8}).At(kBulb);
  land.Put(post.In(Paint(0x2f3834)) + Ball(vec3(0.13f), 5).At(kBulb).In(Glowing(light)), at,
           heading);
  // Repeats by hand what Put does to the post, so that point and light sit in the bulb. It leaves
  // out kBulb.x, which must stay 0.
  const vec3 bulb = land.OnGround(at) + Bearing(heading) * kBulb.z + kY * kBulb.y;
  land.AddPoint("Lamp", bulb);
  land.AddLight({bulb, light, 9.5f});
}

// Adds no shape. `at` is used as given, so the caller supplies the ground height; the light hangs
// above it.
void Kindle(LitLandscape& land, vec3 at, bool isBlaze) {
  land.AddPoint(isBlaze ? "Blaze" : "Fire", at);
  land.AddLight({at + kY * (isBlaze ? 3.f : 1.2f), 0xff8a3a, isBlaze ? 30.f : 7.5f});
}

void ScatterWaste(LitLandscape& land, uint32_t weeds, uint32_t litter, float growth) {
  const auto tufts = Several(4, [=](int seed) { return Tuft(seed, {.tip = weeds}); });
  // Ground more than 0.2 m below the rails gets no weeds, and elsewhere they gather in patches.
  const auto inClumps = [=](const Spot& spot) {
    return spot.height < -0.2f ? 0 : Patches(spot.at, 3, growth);
  };
  land.Scatter(tufts, {.area = kForeground,
                       .count = 900,
                       .fromLanes = Scattering::kAnywhere,
                       .fromTrack = 1.9f,
                       .chance = inClumps});
  land.Scatter(
      tufts, {.area = {{-12, -70}, {12, 60}}, .count = 500, .fromTrack = 1.9f, .chance = inClumps});
  land.Scatter(Several(5, [=](int seed) { return Pebble(seed, litter); }),
               {.area = {{-13, -30}, {13, -4}},
                .count = 350,
                .size = {0.6f, 2},
                .fromLanes = Scattering::kAnywhere,
                .fromTrack = 2,
                .chance = [](const Spot& spot) { return spot.height < -0.2f ? 0.f : 1.f; }});
}

}  // namespace art::places
