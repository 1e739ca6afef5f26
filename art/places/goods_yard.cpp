/*
 * Builds a lit goods yard on level ground: a main line at x = 0, sidings on both sides, wagons,
 * railway buildings and a walled skyline. Sidings and wagons are tied together only by multiples
 * of kTrackPitch, so a siding that moves must take its wagons with it. GoodsYard makes the
 * landscape, passes it by reference through the helpers, each of which adds its share, and bakes
 * it at the end with BuildLit. The signal arm is shared between the gantry and the separate
 * Semaphore model.
 */
#include "art/places/built/built.h"
#include "art/places/built/recipes.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

// The spacing between track centres. The inner sidings lie one pitch out, at 4.7, and the outer
// ones 2.3 pitches out, at 10.81.
constexpr float kTrackPitch = 4.7f;
constexpr uint32_t kBallast = 0x595856;
constexpr uint32_t kLiveries[] = {0x7a3a2a, 0x4c5a52, 0x6c4c30, 0x46505e, 0x86683a};
constexpr Finish kGantry = Paint(0x353c40);

Soil Mud(const Spot& spot) {
  return Soil(Finish{.colour = 0x4a443c, .gloss = 0.35f, .grime = 1})
      .Coat(0x48523a, Patches(spot.at, 5, 0.3f))
      .Coat(Metal(0x2e2e30, 0.8f), Patches(spot.at, 3, 0.35f))
      .Shade(1 + 0.1f * Speckle(spot.at));
}

void LaySidings(LitLandscape& land) {
  // A course gives the track's x for each z, so one helper lays straight, curved and slanted
  // sidings.
  const auto lay = [&](float from, float to, std::function<float(float)> course) {
    LayTrack(land, {.from = from, .to = to, .ballast = 0, .sleepers = 0x3c3028, .course = course});
  };
  for (const float side : {-1.f, 1.f}) {
    // The turnouts are staggered. On the right the siding leaves x = 0 at z = -5 and reaches its
    // full offset at -41; on the left it does so from -1 to -37. The ramp's bounds run downward
    // because the sidings diverge toward -z.
    const float points = side > 0 ? -9 : -5;
    lay(-96, points + 4,
        [=](float z) { return side * kTrackPitch * Ramp(z, points + 4, points - 32); });
    // The left outer siding stops at -21, just short of the buffer stop that is placed at -20
    // below.
    lay(-72, side > 0 ? 70 : -21, [=](float) { return side * 2.3f * kTrackPitch; });
  }
  // A slanted spur: x is -12.6 at z = 2, where its buffer stop stands, and -0.6 at z = 42, where
  // it meets the main line. A slope of 0.3 is about 17 degrees, hence the stop's turn.
  lay(2, 42, [](float z) { return (z - 44) * 0.3f; });
  land.Put(BufferStop(), {-12.6f, 2}, 17);
  land.Put(BufferStop(), {-2.3f * kTrackPitch, -20}, 180);
}

// Sets down one wagon per letter, 8 apart toward -z, starting at first. B is a box car and T a
// tank car; any other letter gives a coal car. Wagons aren't turned, so they belong on straight
// track.
void Marshal(LitLandscape& land, vec2 first, std::string_view wagons) {
  for (const char wagon : wagons) {
    // Each step of 8 shifts the index by one, so neighbours differ in colour. The row from (10.81,
    // 58) gives 18, 17, 16, 15 and 14, which pick liveries 3, 2, 1, 0 and 4.
    const uint32_t paint =
        kLiveries[size_t(std::abs(first.x + first.y / 8)) % std::size(kLiveries)];
    land.Put(wagon == 'B' ? BoxCar(paint) : wagon == 'T' ? TankCar(paint) : CoalCar(paint), first);
    first.y -= 8;
  }
}

// The pivot is at the origin, so a turn about z tips the arm. The pale band lies 0.01 in front of
// the arm's face at 0.04 to keep the two from flickering.
Shape SemaphoreArm() {
  return Block({-0.25f, -0.14f, 0}, {1.35f, 0.14f, 0.04f}).In(Paint(0xb02c1e)) +
         Patch({0.9f, -0.14f}, {1.1f, 0.14f}, 0.05f).In(Paint(0xe0dcd0));
}

void PutSignalGantry(LitLandscape& land, float z) {
  // The legs at 8.2 fall between the inner siding at 4.7 and the outer one at 10.81, so they stand
  // clear of both tracks.
  constexpr float kHalf = 8.2f, kDeck = 6;
  land.Put((Girder({-kHalf, kDeck, 0}, {kHalf, kDeck, 0}, 0.9f, 0.16f) +
            Pylon(kDeck + 0.9f, 0.9f, 0.7f).At(kHalf, 0, 0).Paired())
               .In(kGantry),
           {0, z});
  for (const float x : {-5.6f, -2.6f, 2.4f, 5.2f}) {
    const float top = kDeck + 2.9f + 0.5f * Speckle({x, 0});
    // Only the last post, at 5.2, passes the test and gets a tipped arm. The offset of 0.1 in z
    // puts the arm in front of the post, which is 0.09 deep on that side.
    land.Add(Strut({x, kDeck, z}, {x, top + 0.5f, z}, 0.18f).In(Paint(0xb8b8b0)) +
             SemaphoreArm().Turned(0, 0, x > 5 ? 40 : 0).At(x, top, z + 0.1f));
    land.AddPoint("Danger", {x - 0.3f, top - 0.3f, z + 0.4f});
  }
}

// Two facades with different bays share one footprint: 3 bays of 2.1 and 6 of 1.05 both make 6.3,
// and 2 and 4 bays deep both make 4.2. Walls run back from z = 0, so the roof is centred at -2.1,
// and it rests at 3.4 + 2.5 = 5.9.
Shape SignalBox() {
  const Facade base{.bays = 3, .storeys = 1, .bay = {2.1f, 3.4f}, .window = {0.8f, 1}, .bricks = 2};
  const Facade cabin{.bays = 6,
                     .storeys = 1,
                     .bay = {1.05f, 2.5f},
                     .window = {0.85f, 1.4f},
                     .wall = 0xb4a880,
                     .trim = 0x3e5a44,
                     .lit = 0.9f};
  const Shape stair = Beam({3.8f, 0, 1.5f}, {3.8f, 3.4f, -2.5f}, {1, 0.15f}) +
                      Railing({{4.3f, 0, 1.5f}, {4.3f, 3.4f, -2.5f}});
  return Walls(base, 2) + Walls(cabin, 4).At(0, 3.4f, 0) +
         Roof({4.2f, 1.4f, 6.3f}, 0x3a3e46, cabin.wall).Turned(0, 90, 0).At(0, 5.9f, -2.1f) +
         Block({1.5f, 6, -2.4f}, {2.1f, 8, -1.8f}).In(Matte(base.wall)) + stair.In(kGantry);
}

Shape CoalingTower() {
  const Finish concrete = Matte(0x7e7c74, 1);
  // One leg and its brace are mirrored in x and then in z to give four.
  const Shape legs =
      (Block({2.7f, 0, 2.4f}, {3.6f, 8, 3.3f}) + Strut({3.1f, 5, 3}, {0, 7.6f, 3}, 0.4f))
          .Paired()
          .Paired(kZ);
  // The outline is drawn in x and y and stretched along z. It narrows from 7 wide under the bin to
  // 2 at its mouth.
  const Shape hopper = Prism({{-1, 5.4f}, {1, 5.4f}, {3.5f, 8}, {-3.5f, 8}}, -2.6f, 2.6f);
  const Facade head{.bays = 2,
                    .storeys = 1,
                    .bay = {2.2f, 2.4f},
                    .window = {1, 1},
                    .wall = 0x5a4a40,
                    .lit = 0.7f};
  // The parts stack by height: legs and hopper to 8, bin to 14, slab to 14.2, then the head house.
  // The girder slopes up from the ground to the top, and the pylon at x = -10.5 meets it about
  // halfway, where it is some 7.3 high.
  return (legs + hopper).In(concrete) +
         Boarded({7.4f, 6, 6.8f}, 1.2f, concrete)
             .At(0, 8, 0)
             .Divided(3)
             .Mottled(0x26262a, {1, 7, 1}, 0.7f) +
         Box({8, 0.4f, 7.4f}).At(0, 14, 0).In(concrete) + Gabled(head, 2).At(0, 14.2f, 2.2f) +
         (Girder({-19, 0, 0}, {-2.2f, 14.4f, 0}, 1.7f, 0.3f) +
          Pylon(7.5f, 2.2f, 1.2f, 0.22f).At(-10.5f, 0, 0) +
          Railing({{-4, 14.2f, 3.6f}, {4, 14.2f, 3.6f}}) + Rungs(14).At(2.6f, 0, 3.5f))
             .In(kGantry);
}

Shape WaterTower() {
  return Lathe({{0, 2.4f}, {6, 1.9f}, {9.5f, 1.9f}, {11, 3.4f}}, {.sides = 8}).In(Matte(0x74402f)) +
         Lathe({{11, 3.4f}, {14, 3.4f}}, {.sides = 8}).In(Matte(0x948a72)) +
         Lathe({{13.9f, 0}, {13.9f, 3.9f}, {16, 0.3f}, {17, 0}}, {.sides = 8}).In(Metal(0x3a4a48)) +
         Patch({-0.35f, 12}, {0.35f, 13.2f}, 3.45f).Around(4, kY).In(kHollow);
}

void BuildSheds(LitLandscape& land) {
  const Facade goods{.bays = 4, .storeys = 2, .wall = 0x6e4234, .lit = 0.25f};
  for (const vec2 at :
       {vec2(24, -52), {-24, -32}, {23, 22}, {-25, 44}, {24, 62}, {-27, 6}, {26, -10}}) {
    Facade shed = goods;
    // The seven z values differ, so each shed gets a seed of its own.
    shed.seed = int(at.y);
    land.Put(Gabled(shed, 6), at);
  }
  const Facade engines{.bays = 2,
                       .storeys = 1,
                       .bay = {5, 7},
                       .window = {3.4f, 5.6f},
                       .wall = 0x5e3c32,
                       .lit = 0.5f,
                       .light = 0x9a7444};
  // Each front is 2 bays of 5, or 10 wide, so the sheds touch in pairs and leave 8 clear in the
  // middle for the main line.
  for (const float x : {-19.f, -9.f, 9.f, 19.f}) land.Put(Gabled(engines, 3), {x, -122});
  for (const vec2 at : {vec2(-42, -130), {34, -150}, {42, -152}, {-40, 100}})
    land.AddBackdrop(ChimneyStack(33).At(at.x, 0, at.y));
  land.AddBackdrop(Rooftops(0x6c7884, 0x3c4854));
}

void Enclose(LitLandscape& land) {
  // The 29 posts at a spacing of 8 run from -112 to 112, which leaves 3 of boarding past each end
  // one.
  const Shape wall =
      Boarding({230, 3.2f}, 4, Matte(0x5a4038, 1)) +
      Box({0.7f, 3.7f, 0.5f}).At(-112, 1.85f, 0).Repeated(29, kX * 8.f).In(Matte(0x6a625a));
  land.AddBackdrop(wall.Turned(0, -90, 0).At(44, 0, -10).Paired());
  const Shape coal = Ball({5, 2.8f, 7}, 10).Dented(0.5f, 2).In(Metal(0x202024, 0.45f));
  for (const vec2 at : {vec2(-21, -20), {-34, -16}, {35, -2}}) land.Put(coal, at, at.y * 5);
  RunTelegraph(land, {{16, 80}, {16, -20}});
}

void Furnish(LitLandscape& land) {
  for (const vec2 at : {vec2(-11, -8),
                        {8.3f, -24},
                        {-8.2f, -27},
                        {7.8f, -58},
                        {-7.8f, -66},
                        {5.5f, 3},
                        {5.5f, 41},
                        {-10, 27}})
    PutLampPost(land, at, at.x > 0 ? -90 : 90);
  land.Put(Stores(2), {7.6f, -15}, -20);
  land.Put(SleeperStack(), {-7.6f, -14.5f}, 15);
  land.Put(Stores(3), {-14, -24});
  land.Put(Stores(4), {7, 30});
  const Shape lever = Strut(vec3(0), {0.3f, 0.9f, 0}, 0.05f).In(kGantry) +
                      Rod({0.2f, 0.55f, -0.05f}, {0.2f, 0.55f, 0.05f}, 0.16f).In(Paint(0xd0c8b0)) +
                      Box({0.4f, 0.2f, 0.3f}).In(kRust);
  land.Put(lever, {3.9f, -8.4f});
  // The fixed seed gives the same puddles on every build. Draws are taken in order, so an extra
  // one shifts all the later puddles.
  engine::Random random(5);
  for (int seed = 0; seed < 56; ++seed) {
    // Even seeds fall right of the track and odd ones left. Heights climb by 0.0004 from -0.025 to
    // -0.003, so overlapping puddles don't share a plane and flicker.
    const vec3 at{random.Range(2.4f, 9.f) * (seed % 2 == 0 ? 1.f : -1.f),
                  0.0004f * float(seed) - 0.025f, random.Range(-36.f, 56.f)};
    land.AddBackdrop(Puddle(seed, vec2(0.55f, 1.3f) * random.Range(0.6f, 1.5f), 0x8898a6).At(at));
  }
  land.AddBackdrop(Puddle(70, {0.8f, 1.3f}, 0x8898a6).At(3.2f, 0, -10.5f));
  ScatterWaste(land, 0x66783e, 0x2c2c2e);
}

}  // namespace

engine::Model GoodsYard() {
  LitLandscape land({.height = [](vec2) { return 0.f; }, .paint = Mud});
  LayTrack(land, {.ballast = kBallast, .sleepers = 0x3c3028});
  LaySidings(land);
  Marshal(land, {2.3f * kTrackPitch, -24}, "BC");
  Marshal(land, {2.3f * kTrackPitch, 58}, "BTBCB");
  Marshal(land, {-2.3f * kTrackPitch, -26}, "TBC");
  // The inner sidings are straight only beyond their curves, which end at -41 on the right and -37
  // on the left. These wagons start at -62 and the left ones at -48.
  Marshal(land, {kTrackPitch, -62}, "BB");
  Marshal(land, {2.3f * kTrackPitch, -2}, "C");
  Marshal(land, {-kTrackPitch, -48}, "CB");
  PutSignalGantry(land, -39);
  // The plinth has the box's own 6.3 by 4.2 footprint and is as high as the box is raised.
  land.Put(
      SignalBox().At(0, 1.2f, 0) + Block({-3.15f, 0, -4.2f}, {3.15f, 1.2f, 0}).In(Matte(0x5a5650)),
      {16, -42}, -20);
  land.Put(CoalingTower(), {-15, -76});
  land.Put(WaterTower(), {15, -88});
  // This post carries no arm. The point after it marks a spot 0.6 below its top and 0.2 in front.
  land.Put(Strut(vec3(0), kY * 6.f, 0.2f).In(Paint(0xb8b8b0)), {2.8f, 47});
  land.AddPoint("Semaphore", {2.8f, 5.4f, 47.2f});
  BuildSheds(land);
  Enclose(land);
  Furnish(land);
  return land.BuildLit();
}

// The arm has its band on one face only, so it is mirrored in z to read from both sides.
engine::Model Semaphore() { return Rigid(SemaphoreArm().Paired(kZ)); }

}  // namespace art::places
