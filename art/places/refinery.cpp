/*
 * Assembles a burning refinery along a railway on flat ground. Functions that return a Shape model
 * it around its own origin, while those that take a LitLandscape set shapes down and add fires,
 * lamps and smoke at hand-picked spots. Refinery creates one landscape, lays the main track,
 * passes the landscape by reference through four stages and then builds the model from it. Because
 * the ground is zero everywhere, heights written in the stages are also heights above the ground.
 */
#include "art/places/built/built.h"
#include "art/places/built/recipes.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr Finish kPlate = Paint(0x9a968c);
constexpr Finish kScaffold = Matte(0x3c3634);
// PipeRack reads entries 0 to 2 and PipeBridge 1 to 3, so the array needs at least four.
constexpr uint32_t kPipeColours[] = {0x8c8a84, 0x8a4a2a, 0x5c6a62, 0xa08a4a};

Soil Cinders(const Spot& spot) {
  return Soil(0x4c4642)
      .Coat(0x605446, Patches(spot.at, 6))
      .Coat(Metal(0x262324, 0.7f), Patches(spot.at, 3.5f, 0.3f))
      .Shade(1 + 0.1f * Speckle(spot.at));
}

// Stacks four separate rings so that each can have its own finish and shade. For a height of 10
// they are 2.5 tall, and the red one spans 5 to 7.5. The result is a bare wall without floor or
// roof: OilTank adds a lid, BurstTank leaves it open.
Shape Drumlike(float radius, float height, int sides) {
  constexpr int kCourses = 4;
  Shape shell;
  for (int i = 0; i < kCourses; ++i) {
    const float course = height / kCourses, foot = float(i) * course;
    shell += Lathe({{foot, radius}, {foot + course, radius}}, {.sides = sides})
                 .In(i == 2 ? Paint(0x8c3a26) : kPlate)
                 .Shaded(i % 2 == 0 ? 1 : 0.88f);
  }
  return Rusted(shell, 0.5f);
}

Shape OilTank(float radius, float height) {
  std::vector<vec3> stair;
  // Seven points climb from the ground to the rim while swinging from bearing -50 to 28. Whole
  // numbers are exact in a float, so the step at 6 is reached. Railing and tread share these
  // points and so stay together.
  for (float step = 0; step <= 6; ++step)
    stair.push_back(Bearing(step * 13 - 50) * (radius + 0.5f) + kY * height * step / 6.f);
  return Drumlike(radius, height, 20) +
         Lathe({{height - 0.2f, radius + 0.15f},
                {height, radius + 0.15f},
                {height + radius * 0.16f, 0}},
               {.sides = 20})
             .In(kPlate)
             .Shaded(0.7f) +
         (Railing(stair) + Tube(stair, 0.22f, {.sides = 3})).In(kScaffold);
}

/// Its roof is gone, and its plates sag in the heat.
Shape BurstTank(float radius, float height) {
  // Nothing moves below 0.4 of the height; above that the pull grows toward the rim. Swapping x
  // and z in the second Swell keeps the bulges from following the sag.
  const Shape shell = Drumlike(radius, height, 28).Bent([=](vec3 at) {
    const float top = Ramp(at.y, height * 0.4f, height);
    return at - kY * top * (1.2f + 1.3f * Swell({at.x, at.z}, 4)) +
           vec3(at.x, 0, at.z) * top * 0.06f * Swell({at.z, at.x}, 3);
  });
  // The stain reads heights after the bend, so sagging plates carry less of it than upright ones.
  // Both sides are drawn because the open top shows the inside.
  return shell
      .Stained(
          0x1c1614,
          [=](const Vertex& vertex) { return Ramp(vertex.at.y, height * 0.35f, height * 0.9f); })
      .TwoSided();
}

Shape GasSphere(float radius) {
  const float middle = radius + 1.5f;
  // Six legs stand 60 degrees apart, the first along +x at bearing 90. Bearing 30 is therefore its
  // neighbour, and the thin brace runs from the foot of one leg to 0.7 of the way up the next.
  const Shape leg = Strut({radius, 0, 0}, {radius * 0.97f, middle, 0}, 0.3f) +
                    Strut({radius, 0, 0}, Bearing(30) * radius + kY * middle * 0.7f, 0.1f);
  return Rusted(Ball(vec3(radius), 16).At(0, middle, 0).In(Paint(0xb4b0a6)), 0.4f) +
         (leg.Around(6, kY) + Gallery(1.3f).At(0, middle + radius, 0)).In(kScaffold);
}

// The shape is put down without a turn, because the lamps are placed by world bearings; a turned
// column would leave them off their galleries.
void PutColumn(LitLandscape& land, vec2 at, float radius, float height) {
  Outline profile{{0, radius * 1.3f}, {2, radius}};
  Shape fittings = Rungs(height).At(0, 0, radius + 0.2f);
  // Galleries go in while the profile is still growing upward, and stopping 1 short of the height
  // keeps the rings in rising order before the cap is appended. A height of 16 gives galleries at
  // 5.5, 10.1 and 14.7.
  for (float y = 5.5f; y < height - 1; y += 4.6f) {
    profile.push_back({y, radius});
    fittings += Gallery(radius + 0.8f).At(0, y, 0);
    const vec3 bulb = Bearing(70 * Speckle(at + y)) * (radius + 0.8f) + kY * (y + 1.3f);
    land.AddPoint("Lamp", land.OnGround(at) + bulb);
    land.AddLight({land.OnGround(at) + bulb, 0xffe0b0, 4.5f});
  }
  profile.insert(
      profile.end(),
      {{height, radius}, {height + radius * 0.6f, radius * 0.6f}, {height + radius * 0.8f, 0}});
  // The pipe comes down 0.4 farther out than the lamps and the galleries' size, leaving room to
  // pass them.
  const float out = radius + 1.2f;
  const Shape downpipe = Tube(
      {{0, height, 0}, {0, height + radius + 1, 0}, {out, height + radius + 1, 0}, {out, 0, 0}},
      0.26f, {.sides = 5, .round = 0.7f});
  land.Put(Rusted((Lathe(profile, {.sides = 10}) + downpipe).In(Metal(0x9a9a98, 0.5f)), 0.45f) +
               fittings.In(kScaffold),
           at);
}

/// Pipes on trestles, from the origin along +z.
Shape PipeRack(float length, float height) {
  constexpr float kSpan = 6;
  const Shape trestle = Strut({0.95f, 0, 0}, {0.95f, height + 0.5f, 0}, 0.16f).Paired() +
                        Strut({-1.1f, height - 0.3f, 0}, {1.1f, height - 0.3f, 0}, 0.16f) +
                        Strut({-0.95f, 0.2f, 0}, {0.95f, height - 0.4f, 0}, 0.08f);
  Shape bay = trestle.In(kRust);
  for (int i = 0; i < 3; ++i) {
    const float radius = i == 1 ? 0.3f : 0.19f;
    bay += (Spindle({{0, 0}, {0, radius}, {kSpan, radius}, {kSpan, 0}}, {.sides = 6}) +
            Spindle({{1.1f, radius * 1.35f}, {1.25f, radius * 1.35f}, {1.25f, 0}}, {.sides = 6}))
               .At(0.6f * float(i - 1), height + radius - 0.2f, 0)
               .In(Paint(kPipeColours[i]));
  }
  // A bay holds a trestle at its start only, so one more closes the far end. Division drops any
  // remainder: 42 gives seven bays, and 45 would too.
  const int bays = int(length / kSpan);
  return bay.Repeated(bays, kZ * kSpan) + trestle.At(0, 0, float(bays) * kSpan).In(kRust);
}

Shape PipeBridge() {
  constexpr float kHalf = 12, kDeck = 6.4f;
  Shape bridge = (Girder({-kHalf, kDeck, 0.9f}, {kHalf, kDeck, 0.9f}, 1.3f, 0.18f) +
                  Pylon(kDeck, 1.8f, 1.8f, 0.2f).At(kHalf - 1, 0, 0).Paired())
                     .In(kRust);
  for (int i = 0; i < 3; ++i) {
    // Both reach and height grow with i, so the pipes nest without crossing: 12.5 out and 6.75 up
    // for the first, 13.7 and 7.85 for the last.
    const float out = kHalf + 0.5f + 0.6f * float(i), top = kDeck + 0.35f + 0.55f * float(i);
    bridge += Tube({{-out, 0, 0}, {-out, top, 0}, {0, top, 0}, {out, top, 0}, {out, 0, 0}}, 0.24f,
                   {.round = 1})
                  .In(Paint(kPipeColours[i + 1]));
  }
  return bridge;
}

Shape Valve() {
  return Tube({{-1.3f, -0.2f, 0}, {-1.3f, 0.8f, 0}, {1.3f, 0.8f, 0}, {1.3f, -0.2f, 0}}, 0.19f,
              {.sides = 8, .round = 0.4f})
             .In(Paint(kPipeColours[2])) +
         (Rod({-0.3f, 0.8f, 0}, {0.3f, 0.8f, 0}, 0.28f) + Strut(kY * 0.8f, kY * 1.45f, 0.08f))
             .In(kRust) +
         (Ring(0.3f, 0.035f, 10) + Strut(-kX * 0.3f, kX * 0.3f, 0.04f))
             .Turned(70, 0, 0)
             .At(0, 1.45f, 0)
             .In(Paint(0xa8321e));
}

void BuildPlant(LitLandscape& land) {
  land.Put(PipeBridge(), {0, -43});
  land.Put(BurstTank(10, 10), {21, -70});
  // These fires lie within the burst tank's radius of 10 around (21, -70). They are written out by
  // hand, so moving the tank means moving them and the smoke too.
  for (const vec3 at : {vec3(16, 6.5f, -67), {21.5f, 7, -66}, {26.5f, 6.5f, -69}, {20, 10, -70}})
    Kindle(land, at, true);
  land.AddLight({{8, 4, -55}, 0xff7a30, 24});
  land.AddPoint("Smoke", {21, 13, -72});

  PutColumn(land, {-11.5f, -72}, 1.5f, 16);
  PutColumn(land, {-17.5f, -66}, 1.1f, 12);
  PutColumn(land, {-22, -82}, 1.9f, 20);
  PutColumn(land, {13, 46}, 1.5f, 17);
  land.Put(GasSphere(4.6f), {-26, -54});
  land.Put(GasSphere(4.6f), {-37, -50});
  land.Put(Pylon(19, 3.4f, 1, 0.25f).In(kScaffold) + Rod(vec3(0), kY * 21.5f, 0.35f).In(kRust),
           {9, -135});
  land.AddPoint("Flare", {9, 20.5f, -135});

  land.Put(Gabled({.bays = 3,
                   .storeys = 1,
                   .bay = {2.6f, 4.2f},
                   .window = {1.4f, 2.2f},
                   .lit = 1,
                   .light = 0xff9a40,
                   .bricks = 1.5f},
                  4),
           {19, -36}, -12);
  Kindle(land, {17.5f, 5, -39});
  land.Put(PipeRack(30, 2.7f), {13.2f, -41}, -11);
  // Unturned racks run toward +z, so this one spans z from -122 to -50.
  land.Put(PipeRack(72, 3.4f), {-8, -122});
  land.Put(PipeRack(78, 3), {-11, -4});
  land.Put(PipeRack(42, 3), {10, -3});
}

void BuildTankFarm(LitLandscape& land) {
  for (const vec2 at : {vec2(-27, -18),
                        {30, -14},
                        {-25, 14},
                        {27, 20},
                        {-26, 42},
                        {32, 56},
                        {-20, 74},
                        {20, 88},
                        {-44, -88},
                        {24, -108},
                        {48, -62},
                        {-22, -128},
                        {-14, -175},
                        {22, -180}}) {
    // Size comes from the position, so a tank keeps its shape between runs and changes when moved.
    // Turning by 50 on the left and -30 on the right brings the stairs, at bearings -50 to 28,
    // round to the side facing the track.
    land.Put(OilTank(8 + Speckle(at), 8.5f + 2 * Speckle(at + 1.f)), at, at.x < 0 ? 50 : -30);
  }
  for (const vec3 at : {vec3(-25, 9, 14), {32, 9, 56}, {-44, 9, -88}, {-20, 9, 74}, {-12, 8, -172}})
    Kindle(land, at, true);
  for (const vec2 at :
       {vec2(-16, -160), {-27, -165}, {-62, -140}, {58, -150}, {-50, 110}, {60, 30}}) {
    land.AddBackdrop(ChimneyStack(36 + 6 * Speckle(at)).At(at.x, 0, at.y));
  }
  land.AddPoint("Smoke", {-44, 12, -90});
  land.AddBackdrop(Rooftops(0x6a2a14, 0x241216));
}

/// What is seen to either side of the wagon.
void FillFlanks(LitLandscape& land) {
  PutColumn(land, {42, -34}, 1.6f, 17);
  PutColumn(land, {-52, -24}, 1.6f, 18);
  PutColumn(land, {-46, -2}, 1.2f, 13);
  // Bearings of -80 and 95 lead the two racks away from the track, ending near x = -63 and x = 64.
  land.Put(PipeRack(48, 4.2f), {-16, -39}, -80);
  land.Put(PipeRack(42, 4.2f), {22, -27}, 95);
  land.Put(TankCar(0x35363a).Turned(0, 0, 80).At(1.8f, 1, 0), {17, -12}, -25);
  land.Put(Valve(), {-9, -8.5f}, 60);
  land.Put(Stores(5), {11.5f, -7}, -60);
  for (const vec2 at : {vec2(-14, -11), {-14.8f, -11.4f}, {-14.3f, -10.2f}, {-15.5f, -9}})
    land.Put(Drum(0x5a4030), at);
  for (const vec3 at : {vec3(15, 0, -9.5f), {15.6f, 0, -12}, {-16.5f, 0, -13.5f}}) Kindle(land, at);
  Kindle(land, {-42, 0, -38}, true);
}

void StrewWreckage(LitLandscape& land) {
  land.Put(TankCar(0x77746c).Turned(0, 0, 24).At(0, -0.2f, 0), {-12.6f, -28}, 48);
  Kindle(land, {-12.6f, 2.8f, -27.5f});
  Kindle(land, {-10.2f, 0, -24.5f});
  for (const float z : {-53.f, -61.f}) land.Put(TankCar(0x35363a), {-4.8f, z});
  // A siding that leaves the main line at z = -8, is 2.4 out at z = -28 and runs straight at -4.8
  // from z = -48 on. The two tank cars above stand on that straight part, so their x must match
  // it.
  LayTrack(land, {.from = -98, .to = -8, .ballast = 0, .course = [](float z) {
                    return -4.8f * Ramp(z, -8, -48);
                  }});
  land.Put(Valve(), {7.2f, -14.5f}, 20);
  land.Put(Stores(1), {-10.6f, -16}, 30);
  land.Put(WreckedLorry(), {7.5f, -50}, 60);
  for (const vec2 at : {vec2(-6.9f, -16.5f), {7.5f, 24}, {-5.5f, 7}}) {
    land.Put(Drum(0x3a302a), at);
    Kindle(land, {at.x, 0.6f, at.y});
  }
  Kindle(land, {7, 1, -49});
  int seed = 0;
  for (const vec2 at : {vec2(3.6f, -10), {5.4f, -18}, {-3.4f, -12}, {3.2f, -24}, {-7, -22}}) {
    land.AddBackdrop(Puddle(++seed, {0.8f, 1.4f}, 0xc05a20).At(at.x, 0, at.y));
  }
  ScatterWaste(land, 0x5e5238, 0x3a3532, 0.2f);
}

}  // namespace

engine::Model Refinery() {
  LitLandscape land({.height = [](vec2) { return 0.f; }, .paint = Cinders});
  LayTrack(land, {.ballast = 0x625c58});
  BuildPlant(land);
  BuildTankFarm(land);
  FillFlanks(land);
  StrewWreckage(land);
  return land.BuildLit();
}

}  // namespace art::places
