/*
 * Builds a ruined railway station around three parallel tracks. Most measurements hang on the
 * constants below: OnRib turns the shed radii into points on the arch, and the ribs, the glazing
 * and the end screen are strung between those points, so they stay fitted together. Station makes
 * one flat landscape, lays the tracks, then adds shed, platforms, city and wreckage to it before
 * building the model. Shapes given to Add are already in world coordinates, while Put takes a
 * position and an optional turn.
 */
#include "art/places/built/built.h"
#include "art/places/built/recipes.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr Finish kIronwork = Paint(0x36473f);
constexpr uint32_t kSandstone = 0xb49c76;
constexpr uint32_t kPlasters[] = {0xb8a07c, 0x8e5440, 0xa8a090, 0xb08a68, 0x8a8c84};

// The edge leaves 3 between the platform and the side tracks at 5.6.
constexpr float kPlatformEdge = 8.6f, kPlatformHeight = 0.7f;
constexpr vec2 kShedRadii{13.5f, 9.4f};
constexpr float kSpring = 2.6f;
constexpr int kRibPieces = 20;
// Nine ribs 9 apart stand from z = -57 to z = 15.
constexpr float kShedMouth = -57, kRibPitch = 9;
constexpr int kRibs = 9;

Soil Dust(const Spot& spot) {
  return Soil(0x665c50)
      .Coat(0x82745e, Patches(spot.at, 5))
      .Coat(0x3a3632, 0.8f * Patches(spot.at, 3.2f, 0.25f))
      .Shade(1 + 0.09f * Speckle(spot.at));
}

// Walks the half ellipse from left to right: piece 0 is (-13.5, 2.6), piece 10 the crown at (0,
// 12) and piece 20 is (13.5, 2.6). The inset shortens both radii, giving a smaller arch inside the
// outer one.
vec3 OnRib(int piece, float inset = 0) {
  const vec3 way = Bearing(180.f * float(piece) / kRibPieces - 90);
  return {way.x * (kShedRadii.x - inset), kSpring + way.z * (kShedRadii.y - inset), 0};
}

// With fewer than kRibPieces the arch breaks off partway from the left. Seven pieces end near x =
// -6.1, y = 11, still short of the crown. The posts do not depend on the count, so both stand
// under a broken rib.
Shape Rib(int pieces) {
  std::vector<vec3> inner, outer;
  for (int i = 0; i <= pieces; ++i) {
    inner.push_back(OnRib(i, 0.95f));
    outer.push_back(OnRib(i));
  }
  return (Truss(inner, outer, 0.22f) + Block({12.4f, 0, -0.35f}, {13.7f, kSpring, 0.35f}).Paired())
      .In(kIronwork);
}

/// The purlins between two ribs, and what glass they still hold.
Shape Glazing(int seed) {
  Shape bay;
  for (int i = 2; i <= kRibPieces - 2; ++i) {
    // Multiplying the seed by 40 keeps bays from sharing random numbers, since i stays below 40.
    if (i % 2 == 0 && Jitter(seed * 40 + i) < 0.6f)
      bay += Strut(OnRib(i), OnRib(i) + kZ * kRibPitch, 0.13f).In(kIronwork);
    for (int pane = 0; pane < 3; ++pane) {
      // Swell varies smoothly between neighbouring panes, so glass is lost in patches, and Jitter
      // frays their edges. A sum below 0.3 leaves a hole.
      if (Swell(vec2(i * 2, seed * 9 + pane * 3), 7) + 0.4f * Jitter(i * 7 + pane + seed * 99) <
          0.3f)
        continue;
      // A bay of 9 splits into three panes 3 apart and 2.88 long, leaving a narrow gap after each.
      const vec3 from = kZ * kRibPitch * float(pane) / 3.f,
                 to = from + kZ * (kRibPitch / 3 - 0.12f);
      bay += Quad(OnRib(i - 1) + from, OnRib(i - 1) + to, OnRib(i) + to, OnRib(i) + from)
                 .TwoSided()
                 .In({.colour = 0x8fa39c, .gloss = 0.8f, .glow = 0.35f})
                 .Shaded(1 + 0.2f * Jitter(i + pane));
    }
  }
  return bay;
}

/// Stopped, and a metre in radius.
Shape Clock() {
  // Marks and hands sit at depths 0.03, 0.05 and 0.06 above the dial, so that the flat pieces do
  // not flicker through one another.
  const Shape marks = Patch({-0.035f, 0.68f}, {0.035f, 0.9f}, 0.03f).Around(12, kZ) +
                      Patch({-0.05f, -0.1f}, {0.05f, 0.55f}, 0.05f).Turned(0, 0, -55) +
                      Patch({-0.035f, -0.15f}, {0.035f, 0.8f}, 0.06f).Turned(0, 0, 130);
  return (Decal(Circle(1, 20)).In(Glowing(0xeee2c0, 0.7f)) + marks.In(kHollow))
             .At(0, 0, 0.05f)
             .Around(2, kY) +
         Ring(1.03f, 0.1f, 20).In(kBrass);
}

/// The glazed screen over the mouth of the shed.
Shape Screen() {
  constexpr float kFoot = 6.6f;
  Shape screen = Girder({-11.8f, kFoot - 0.7f, 0}, {11.8f, kFoot - 0.7f, 0}, 0.7f, 0.18f);
  // Bars fan out from the beam to the arch. Pieces 4 and 16 meet it at about 7.6, above kFoot; one
  // piece further out would meet it at about 6.5, below the foot of its own bar.
  for (int i = 4; i <= kRibPieces - 4; ++i)
    screen += Strut({OnRib(i).x * 0.55f, kFoot, 0}, OnRib(i, 0.9f), 0.11f);
  // Scaling comes before the move, so the 8.5 is not enlarged. The clock then spans about 6.7 to
  // 10.3, above the beam.
  return screen.In(kIronwork) + Clock().Scaled(1.75f).At(0, 8.5f, 0.3f);
}

void BuildShed(LitLandscape& land) {
  constexpr int kBrokenRib = 3;
  for (int i = 0; i < kRibs; ++i) {
    const float z = kShedMouth + kRibPitch * float(i);
    land.Put(Rib(i == kBrokenRib ? 7 : kRibPieces), {0, z});
    // A bay needs whole ribs at both ends. With rib 3 broken, bays 2 and 3 go without, and the
    // last rib has none beyond it.
    if (i + 1 < kRibs && i != kBrokenRib && i + 1 != kBrokenRib) land.Put(Glazing(i), {0, z});
  }
  land.Put(Screen(), {0, kShedMouth});
  // The fallen girder starts at z = -30, where the broken rib stands: -57 + 3 * 9. It has to move
  // if kBrokenRib changes.
  land.Add(Girder({12.5f, 5.5f, -30}, {5.5f, -0.3f, -40}, 0.9f, 0.22f).In(kIronwork));
  // The turn makes both walls face the tracks, and the seeds 3 and 5 make them differ.
  for (const float side : {-1.f, 1.f}) {
    const Facade hall{.bays = 18,
                      .storeys = 1,
                      .bay = {4.5f, 7.5f},
                      .window = {2.4f, 4.4f},
                      .wall = kSandstone,
                      .trim = 0xd0c2a2,
                      .ruin = 0.6f,
                      .bricks = 0.5f,
                      .seed = int(side) + 4};
    land.Put(Wall(hall), {side * 14.6f, -18}, -90 * side);
  }
}

Shape Bench() {
  return Box({1.9f, 0.06f, 0.45f}).At(0, 0.45f, 0).In(Timber(0x6a4a2c)) +
         Box({1.9f, 0.35f, 0.05f}).At(0, 0.8f, -0.25f).In(Timber(0x6a4a2c)) +
         Block({0.8f, 0, -0.28f}, {0.87f, 0.6f, 0.2f}).Paired().In(kIronwork);
}

Shape Luggage(int seed) {
  constexpr uint32_t kLeathers[] = {0x6a3a22, 0x3a4652, 0x8a6a3a, 0x5a2a2a};
  return (Box({0.7f, 0.2f, 0.48f}).In(Matte(kLeathers[seed % 4])) +
          Box({0.05f, 0.22f, 0.5f}).At(0.2f, 0, 0).Paired().In(Matte(0x2a2018)))
      .Turned(0, 90 * Jitter(seed), 8 * Jitter(seed + 9))
      .At(0, 0.1f, 0);
}

void BuildPlatforms(LitLandscape& land) {
  // The boarding is 100 long and centred on z = -10, matching the block from -60 to 40. The pale
  // kerb stones start at 8.6 and overhang the boarding at 8.7.
  Shape platform =
      Boarding({100, kPlatformHeight}, 1.4f, Matte(0x70503e, 1))
          .Turned(0, -90, 0)
          .At(kPlatformEdge + 0.1f, 0, -10) +
      Block({kPlatformEdge + 0.15f, 0, -60}, {14.6f, kPlatformHeight, 40}).In(Matte(0x4a443c));
  platform += (Paving({{kPlatformEdge + 0.6f, -60}, {14.6f, 40}}, {1.8f, 2}, 0x9a9080) +
               Paving({{kPlatformEdge, -60}, {kPlatformEdge + 0.6f, 40}}, {1.2f, 2}, 0xd4c8a8))
                  .At(0, kPlatformHeight, 0);
  const Shape board = Strut({0.9f, 0, 0}, {0.9f, 2.9f, 0}, 0.08f).Paired().In(kIronwork) +
                      Box({2.1f, 0.6f, 0.06f}).At(0, 2.6f, 0).In(Paint(0x27406a)) +
                      (Patch({-0.8f, 2.54f}, {0.4f, 2.66f}, 0.04f) +
                       Decal({{0.4f, 2.4f}, {0.85f, 2.6f}, {0.4f, 2.8f}}).At(0, 0, 0.04f))
                          .Paired(kZ)
                          .In(Paint(0xe0dcd0));
  // Only the furniture is repeated 36 farther along. The lift by kPlatformHeight covers the whole
  // group, so heights inside it count from the paving. Paired then mirrors everything to the other
  // platform.
  platform += (Bench().Turned(0, -70, 0).At(10.6f, 0, -22) + board.At(10.6f, 0, -27) +
               Luggage(1).At(9.3f, 0, -19) + Luggage(2).At(9.6f, 0, -24))
                  .At(0, kPlatformHeight, 0)
                  .Repeated(2, kZ * 36.f);
  land.Add(platform.Paired());
}

Shape Dome() {
  const Facade drum{
      .bays = 5, .storeys = 2, .bay = {4, 8}, .window = {1.8f, 5}, .wall = 0xa89c88, .ruin = 0.15f};
  std::vector<vec3> rib;
  // The rib curve stops at 85 degrees, about 0.7 from the axis, where the lantern of radius 1.1
  // hides the ends. The copper skin follows the same curve but covers 170 degrees, so the other
  // ribs stay bare.
  for (float i = 0; i <= 5; ++i)
    rib.push_back({8 * Bearing(i * 17).z, 20 + 10 * Bearing(i * 17).x, 0});
  return Walls(drum, 5).At(0, 0, 10) +
         Lathe({{13, 8.4f}, {20, 8.4f}, {20, 0}}).In(Matte(drum.wall)) +
         Patch({-0.7f, 16.4f}, {0.7f, 19.2f}, 8.5f).Around(12, kY).In(kHollow) +
         Tube(rib, 0.3f, {.sides = 3}).Around(14, kY).In(kIronwork) +
         Lathe({{20, 8}, {23, 7.6f}, {25.6f, 6.6f}, {27.8f, 5}}, {.sides = 6, .arc = 170})
             .TwoSided()
             .Turned(0, 110, 0)
             .In(Paint(0x5a9482)) +
         Lathe({{29.5f, 1.1f}, {32, 1.1f}, {35, 0}}, {.sides = 6}).In(Paint(0x5a9482));
}

void BuildCity(LitLandscape& land) {
  int seed = 0;
  for (const vec2 at : {vec2(18, -72),
                        {-19, -76},
                        {-17, -104},
                        {36, -88},
                        {-40, -66},
                        {30, -34},
                        {-31, -30},
                        {29, 10},
                        {-30, 14},
                        {33, -12},
                        {-34, -10},
                        {18, 58},
                        {-19, 62},
                        {-16, 96},
                        {20, 98}}) {
    ++seed;
    const Facade house{.bays = 5,
                       .storeys = 4 + seed % 2,
                       .wall = kPlasters[seed % 5],
                       .trim = 0xcfc4ac,
                       .ruin = 0.65f,
                       .seed = seed * 5};
    // Houses face the origin along z, and the flank wall closes the end nearer the track. The
    // house at (18, -72) faces 0, with its flank at (10.5, -78) turned by -90. Beyond 80 the flank
    // is left out.
    const float facing = at.y < -20 ? 0 : 180, side = at.x > 0 ? -1 : 1;
    Facade flank = house;
    flank.bays = 4;
    ++flank.seed;
    const float back = facing == 0 ? -6 : 6;
    land.Put(Wall(house), at, facing);
    if (std::abs(at.y) < 80) land.Put(Wall(flank), at + vec2(side * 7.5f, back), side * 90);
    land.Put(Rubble(seed, {13, 3.2f, 10}, 6, 1.8f, house.wall), at + vec2(side * 3, -back * 0.3f));
  }
  land.Put(Dome().Scaled(0.8f), {15, -150});
  for (const vec3 at : {vec3(-19, 6, -82), {34, 8, -96}, {-22, 5, 68}}) land.AddPoint("Smoke", at);
  land.AddBackdrop(Rooftops(0xb8a488, 0x7c7068));
}

void StrewWreckage(LitLandscape& land) {
  land.Put(Carriage(0x7a2c26).Turned(0, 0, 7), {-6.2f, -45}, 9);
  land.Put(Carriage(0x35503e), {5.6f, -68});
  Kindle(land, {-5.5f, 3.4f, -41});
  land.Add(Sandbags(3.6f).Turned(0, 70, 0).At(-10, kPlatformHeight, -8) +
           Stores(9).Turned(0, -60, 0).At(11.5f, kPlatformHeight, -9));
  land.Put(Rubble(1, {4.5f, 1.5f, 5}, 32, 0.5f, kSandstone), {9, -17.5f});
  land.Put(Rubble(2, {4, 1.3f, 5}, 30, 0.45f, 0x8e5440), {-9, -20});
  land.Put(Rubble(3, {7, 2.2f, 6}, 20, 1, kSandstone), {8.5f, -40});
  for (const vec2 at : {vec2(6.4f, -12.5f), {-8, -33}}) land.Put(TankTrap(), at, 30);
  int seed = 0;
  for (const vec2 at :
       {vec2(3.1f, -9.5f), {2.6f, -14}, {-2.7f, -11}, {3.2f, -19}, {-2.9f, -21}, {7.2f, -22}})
    land.Put(Luggage(seed++), at);
  const Shape leaf =
      Patch({-0.14f, -0.2f}, {0.14f, 0.2f}).Turned(-82, 0, 0).At(0, 0.07f, 0).In(Matte(0xbdb49c));
  // No distance is kept from lanes or track, so papers may lie on the rails as well.
  land.Scatter({Prop{leaf}}, {.area = {{-8, -30}, {8, -5}},
                              .count = 60,
                              .fromLanes = Scattering::kAnywhere,
                              .fromTrack = 0});
  ScatterWaste(land, 0x8c8a4a, 0x94604a, 0.15f);
}

}  // namespace

engine::Model Station() {
  LitLandscape land({.height = [](vec2) { return 0.f; }, .paint = Dust});
  LayTrack(land);
  for (const float x : {-5.6f, 5.6f})
    LayTrack(land, {.from = -78, .to = 45, .ballast = 0, .course = [x](float) { return x; }});
  BuildShed(land);
  BuildPlatforms(land);
  BuildCity(land);
  StrewWreckage(land);
  return land.BuildLit();
}

}  // namespace art::places
