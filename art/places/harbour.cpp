/*
 * Builds a lit quayside with the sea on its +x side, warehouses on the other and the track at x =
 * 0 between them. Ships, cranes and buildings are made by functions that return a shape at the
 * origin, and Harbour places them, using kQuayEdge and kSeaLevel as the common references. The
 * ground drops away under the quay, so the deck is a separate block. Once the model is built, its
 * ground heights are flattened to match that deck, a step that has to come last. MedicineCrates is
 * a model of its own.
 */
#include "art/places/built/built.h"
#include "art/places/built/recipes.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr float kQuayEdge = 6.8f;
constexpr float kSeaLevel = -1.1f;
constexpr uint32_t kGranite = 0x6a655c;
constexpr Finish kCranePaint = Paint(0xc8922a);
constexpr Finish kWhitewash = Paint(0xdcd8cc);
constexpr Finish kRope = Matte(0x9a8660);

/// The land falls away under the quay's deck.
float Height(vec2 at) { return -4 * Ramp(at.x, 3, 6); }

Soil Grit(const Spot& spot) {
  return Soil(0x55524c).Coat(0x6a665a, Patches(spot.at, 6)).Shade(1 + 0.08f * Speckle(spot.at));
}

Shape Bollard() {
  return Lathe({{0, 0.3f}, {0.1f, 0.2f}, {0.45f, 0.17f}, {0.55f, 0.3f}, {0.68f, 0.22f}, {0.72f, 0}},
               {.sides = 8})
      .In(Metal(0x2c2e30, 0.4f));
}

void BuildQuay(LitLandscape& land) {
  // This block hides the slope where the land falls to -4 between x = 3 and 6. Its top is 0.01
  // below zero so that it doesn't share a plane with what lies on the deck.
  land.AddBackdrop(
      Block({1.4f, -4, -260}, {kQuayEdge, -0.01f, 220}).Divided(40).In(Matte(0x4c4a46)));
  // The stretch from -28 to -4 gets slabs of 0.75 instead of 2 for closer detail. Only the first
  // entry names its type, and the other two take it from there.
  for (const auto& [from, to, slab] :
       {std::tuple(-100.f, -28.f, 2.f), {-28, -4, 0.75f}, {-4, 60, 2}}) {
    const vec2 size(slab * 1.3f, slab);
    // The two strips leave 1.4 free on each side of the track's centre, and the seaward one ends
    // where the kerb begins.
    land.Add(Paving({{1.4f, from}, {kQuayEdge - 0.7f, to}}, size, kGranite) +
             Paving({{-13.5f, from}, {-1.4f, to}}, size, kGranite));
  }
  // Each stone is 3.9 long and repeats every 4, which leaves a joint of 0.1.
  const Shape kerb =
      Block({kQuayEdge - 0.7f, -0.5f, 0}, {kQuayEdge + 0.1f, 0.14f, 3.9f}).In(Matte(0x98927f, 1));
  const Shape pile =
      Lathe({{-2, 0.2f}, {0.6f, 0.18f}, {0.65f, 0}}, {.sides = 5}).In(Matte(0x3e342a, 1));
  // The piles land at z = -99 and every 4 from there. Gulls relies on this spacing.
  land.Add((kerb + pile.At(kQuayEdge + 0.3f, 0, 1)).At(0, 0, -100).Repeated(42, kZ * 4.f));
  land.Add(Bollard().At(kQuayEdge - 0.5f, 0.1f, -61).Repeated(9, kZ * 12.f));
  land.Add(Ring(0.4f, 0.05f, 10)
               .Turned(90, 0, 0)
               .Repeated(3, {0.02f, 0.08f, 0})
               .At(5.2f, 0.08f, -11.5f)
               .In(kRope));

  // The fine sheet covers the water near the quay and the coarse one runs to the horizon. The
  // coarse one lies 0.1 lower, so that the fine one shows where they overlap.
  const auto sea = [&](vec2 from, vec2 to, float cell, float sunk) {
    land.AddBackdrop(Water(from, to, cell, 0x123f4c, 0x34787e).At(0, kSeaLevel - sunk, 0));
  };
  sea({kQuayEdge, -80}, {46, 30}, 2.2f, 0);
  sea({2, -500}, {500, 500}, 26, 0.1f);
}

/// Along z with its bow toward +z, floating on y = 0.
Shape Hull(vec3 size, uint32_t paint) {
  constexpr int kFrames = 14;
  // Shares of the hull's height, from below the water to the rail. Five levels bound four bands,
  // one for each colour in strakes, and the lowest band straddles the waterline.
  const float levels[] = {-0.3f, 0.2f, 0.55f, 0.88f, 1};
  const uint32_t strakes[] = {0x8c3222, paint, paint, 0xd8d2c0};
  // Gives a point on the +x side; frame 0 is the stern and the last frame the bow. The halves at
  // the end turn size from full beam and length into offsets from the middle.
  const auto at = [&](int frame, int level) {
    const float along = 2 * float(frame) / kFrames - 1, up = levels[level];
    // The width falls to zero at both ends, so the hull closes. The stern's power of 7 keeps it
    // blunt, while the bow is finer, above all low down: halfway to the bow the share is about
    // 0.81 at the waterline and 0.93 at the rail, against 0.99 halfway to the stern.
    const float fullness = 1 - std::pow(std::abs(along), along > 0 ? 2.4f + 1.5f * up : 7.f);
    // Lifts the rail toward the bow, starting about a third of the way forward from the middle.
    const float sheer = 1 + 0.45f * Ramp(along, 0.3f, 1.2f);
    return vec3(fullness * (0.85f + 0.15f * up), up * sheer, along * (1 + 0.08f * up)) * size *
           vec3(0.5f, 1, 0.5f);
  };
  Shape side;
  for (int i = 0; i < kFrames; ++i) {
    for (int level = 0; level < 4; ++level) {
      side += Quad(at(i, level), at(i, level + 1), at(i + 1, level + 1), at(i + 1, level))
                  .In(Paint(strakes[level]));
    }
    // Zeroing x moves a rail point to the centre line, so each half of the deck meets its mirror
    // image there.
    const vec3 keelward(0, 1, 1);
    side += Quad(at(i, 4), at(i, 4) * keelward, at(i + 1, 4) * keelward, at(i + 1, 4))
                .In(Matte(0x7a684a));
  }
  return Rusted(side.Paired(), 0.55f);
}

// Walls run from z = 0 back to -length, so the roof slab is centred at half of that. It overhangs
// by 0.35 all round.
Shape Deckhouse(int bays, int storeys, int depth) {
  const Facade front{.bays = bays,
                     .storeys = storeys,
                     .bay = {1.5f, 2.3f},
                     .window = {0.8f, 0.7f},
                     .wall = 0xc4c0b4,
                     .trim = 0xc8c4b8};
  const float length = float(depth) * front.bay.x;
  return Walls(front, depth) + Box({front.Length() + 0.7f, 0.15f, length + 0.7f})
                                   .At(0, front.Height(), -length / 2)
                                   .In(kWhitewash);
}

Shape Funnel(float radius, float height) {
  return Lathe({{0, radius}, {height * 0.75f, radius}}).In(Paint(0xb8402a)) +
         Lathe({{height * 0.75f, radius}, {height, radius}, {height, 0}}).In(Paint(0x222224));
}

// The hull is 5 high, so everything on deck starts at 5. The upper house stands on the lower one's
// two storeys of 2.3, at 9.6. The funnel starts a little lower, at 9.4, so its tilted foot doesn't
// lift clear of the deck.
Shape Freighter() {
  const Shape mast = Strut(kY * 5.f, kY * 18.f, 0.4f) + Strut({-2, 15, 0}, {2, 15, 0}, 0.2f) +
                     Strut(kY * 6.5f, {-3, 12.5f, 7}, 0.28f) +
                     Strut(kY * 17.f, {-3, 12.5f, 7}, 0.07f) +
                     Strut(kY * 17.f, {4.6f, 5, -2}, 0.07f).Paired();
  return Hull({11, 5, 58}, 0x262c34) + Deckhouse(6, 2, 8).At(0, 5, 2) +
         Deckhouse(4, 1, 3).At(0, 9.6f, 1.5f) +
         Funnel(1.5f, 7).Turned(-6, 0, 0).At(0, 9.4f, -6.5f) +
         (mast.At(0, 0, 15) + mast.At(0, 0, -21) + Strut({0, 18, 15}, {0, 7, 31}, 0.08f) +
          Strut({0, 18, 15}, {0, 18, -21}, 0.08f))
             .In(Paint(0xb08c52));
}

Shape Tug() {
  // Turning or sinking a ship is left to the caller, since Hull puts the waterline at y = 0.
  return Hull({3.6f, 1.3f, 11}, 0x2c5a48) + Deckhouse(2, 1, 2).Scaled(0.75f).At(0, 1.3f, 1.8f) +
         Funnel(0.4f, 3).At(0, 1.3f, -1.6f) +
         Strut({0, 1.3f, 2.6f}, {0, 5.4f, 2.6f}, 0.1f).In(kRope);
}

Shape Lighthouse() {
  Shape tower;
  // The top radius of each band is the foot radius of the next, 2.76 after the first, so the tower
  // tapers without steps. Five bands of 3.4 reach 17, where the gallery and lantern begin.
  for (float band = 0; band < 5; ++band) {
    tower += Lathe({{band * 3.4f, 3 - band * 0.24f}, {band * 3.4f + 3.4f, 2.76f - band * 0.24f}})
                 .In(int(band) % 2 == 0 ? kWhitewash : Paint(0xb8321f));
  }
  return tower + Gallery(2.7f).At(0, 17, 0).In(kIron) +
         Lathe({{17, 1.3f}, {19.4f, 1.3f}}, {.sides = 8}).In(Glowing(0xfff0c0)) +
         Lathe({{19.4f, 0}, {19.4f, 1.7f}, {21, 0}}, {.sides = 8}).In(Paint(0xb8321f)) +
         Rubble(4, {16, 3.5f, 14}, 24, 3, 0x6a6862).At(0, -1.5f, 0);
}

/// It stands astride the track, with its jib turned `slew` degrees from +z.
Shape PortalCrane(float slew) {
  constexpr float kDeck = 6;
  // One leg with its braces is mirrored in x and z. The legs stand at x = 4.6, which leaves the
  // track clear between them.
  const Shape portal = (Strut({4.6f, 0, 2.4f}, {3.6f, kDeck, 1.4f}, 0.5f) +
                        Strut({4.5f, 1, 2.3f}, {3.7f, kDeck - 0.5f, -1.4f}, 0.16f) +
                        Strut({3.85f, 4.4f, 1.6f}, {2.2f, kDeck, 1.4f}, 0.25f))
                           .Paired()
                           .Paired(kZ) +
                       Box({8, 0.6f, 3.4f}).At(0, kDeck, 0);
  constexpr vec3 kTip{0, 6, 13};
  const Facade cab{.bays = 2,
                   .storeys = 1,
                   .bay = {1.5f, 2.5f},
                   .window = {1.1f, 1},
                   .wall = 0x5a7a78,
                   .trim = 0x39504e};
  std::vector<vec3> lower, upper;
  // Ten points from the cab to the tip. The jib is 1.3 deep at its root and thins to 0.22.
  // Counting in floats is exact for such small whole numbers.
  for (float i = 0; i <= 9; ++i) {
    lower.push_back(glm::mix(vec3(0, 0.3f, 1.6f), kTip, i / 9));
    upper.push_back(lower.back() + kY * (1.3f - i * 0.12f));
  }
  // The hoist rope ends at y = 0.5, and the case hung at -0.8 is 1.3 high, so its lid just meets
  // the rope. If one length changes, the other must too.
  const Shape rigging = Strut({0, 5, -1.5f}, kTip, 0.06f) + Strut(kTip, kTip - kY * 5.5f, 0.06f) +
                        Strut({1, 2.5f, -1.5f}, {0, 5, -1.5f}, 0.18f).Paired();
  const Shape top = Gabled(cab, 3).At(0, 0, 1.8f) + Truss(lower, upper, 0.2f).In(kCranePaint) +
                    rigging.In(kIron) + PackingCase({1.7f, 1.3f, 1.7f}).At(kTip - kY * 6.8f);
  // Only the upper works turn; the portal and the bogies stay in line with the track. With a reach
  // of 13, a slew of 75 degrees puts the load about 12.6 out, beyond the quay's edge.
  return Rusted(portal.In(kCranePaint), 0.5f) +
         Box({0.7f, 0.6f, 6}).At(4.6f, 0.3f, 0).Paired().In(kIron) +
         top.Turned(0, slew, 0).At(0, kDeck + 0.3f, 0);
}

void BuildWarehouses(LitLandscape& land) {
  constexpr uint32_t kWalls[] = {0x82442f, 0xa88c5c, 0x683c30, 0x5c7274};
  // Numbers the buildings in order along the quay, so it picks the wall colour, the setback and
  // the goods outside as well as the facade. Inserting a building changes all those after it.
  int seed = 0;
  for (const float z : {-90.f, -76.f, -62.f, -50.f, -38.f, -22.f, -4.f, 14.f, 32.f, 50.f, 70.f,
                        84.f, 98.f, 114.f, 132.f}) {
    // Modelled bricks go only to the three warehouses at -50, -38 and -22.
    const bool isInView = z > -55 && z < -10;
    const Facade front{.bays = 3,
                       .storeys = z > -30 ? 2 : 3,
                       .bay = {3.4f, 3},
                       .window = {1.4f, 1.6f},
                       .wall = kWalls[seed % 4],
                       .trim = 0xd0c8b4,
                       .bricks = isInView ? 0.9f : 0,
                       .seed = seed};
    const Shape door =
        Boarding({2.5f, 2.6f}, 0.35f, Matte(0x2f5a4c)).At(0, 0, 0.12f) +
        Strut({0, front.Height() + 0.5f, 0}, {0, front.Height() + 0.5f, 1.7f}, 0.22f).In(kRust);
    // The quarter turn faces the front toward the quay. Odd seeds stand back by 1, which breaks up
    // the row.
    land.Put(Gabled(front, 3, 0x8a4630) + door, {-13.5f - float(seed % 2), z}, 90);
    if (z > -65 && z < 40) land.Put(Stores(seed), {-11.3f, z + 4}, 70);
    ++seed;
  }
  // The hills rise only on the landward side. From x = 40 outward the height is -3, which lies
  // under the sea, so the horizon there stays open.
  land.AddBackdrop(Silhouette(
      {.radius = 380,
       .height =
           [](vec2 at) {
             return Ramp(at.x, 40, -90) * (25 + 35 * Crests(at, 130) + 6 * Rough(at, 25)) - 3;
           },
       .foot = 0x8aa8b0,
       .crest = 0x587a80}));
}

/// They stand on the piles.
Shape Gulls() {
  const Shape gull =
      (Ball({0.09f, 0.09f, 0.2f}, 5).At(0, 0.12f, 0) + Ball(vec3(0.06f), 5).At(0, 0.27f, 0.14f))
          .In(Matte(0xf0f0ea, 0.2f)) +
      Strut({0, 0.27f, 0.18f}, {0, 0.26f, 0.27f}, 0.025f).In(Paint(0xe0a020));
  Shape gulls;
  // Each z is one where a pile stands: -15 is 21 steps of 4 from -99. The height of 0.62 puts the
  // bird's belly, 0.03 above its own origin, on the pile's top at 0.65.
  for (const float z : {-15.f, -23.f, -27.f, 5.f})
    gulls += gull.Turned(0, 90 * Speckle({z, 0}) + 90, 0).At(kQuayEdge + 0.3f, 0.62f, z);
  return gulls;
}

Shape MedicineCase(vec3 size) {
  // Takes the depth of the case along the direction the cross faces and sets the mark 0.05 beyond
  // that side. The bars lie 0.004 in front of their white disc so they don't flicker against it.
  const auto cross = [&](float out) {
    return (Decal(Circle(0.24f, 10)).In(kWhitewash) +
            (Patch({-0.05f, -0.17f}, {0.05f, 0.17f}, 0.004f) +
             Patch({-0.17f, -0.05f}, {0.17f, 0.05f}, 0.004f))
                .In(Paint(0x1f8a4a)))
        .At(0, size.y / 2, out / 2 + 0.05f);
  };
  // The depth along z serves the front and the one along x the side. Around then repeats both on
  // the opposite faces.
  return PackingCase(size, 0xb09464) +
         (cross(size.z) + cross(size.x).Turned(0, 90, 0)).Around(2, kY);
}

}  // namespace

engine::Model Harbour() {
  LitLandscape land({.height = Height, .paint = Grit});
  // The line is straight as far as z = -100 and then bends landward, to x = -10 at -150. The
  // square starts with no slope, so there is no kink at the join.
  LayTrack(land, {.ballast = 0, .course = [](float z) {
                    return z < -100 ? -0.004f * (z + 100) * (z + 100) : 0;
                  }});
  BuildQuay(land);
  BuildWarehouses(land);
  land.Add(PortalCrane(75).At(0, 0, -50) + PortalCrane(120).At(0, 0, -92) +
           PortalCrane(100).At(0, 0, 44));
  // Ships are placed at kSeaLevel because their own zero is the waterline. A lower y, as for the
  // tug and the far freighter, sets them deeper in the water.
  land.Add(Freighter().Turned(0, 24, 5).At(33, kSeaLevel, -88));
  land.Add(Freighter().Turned(-4, 170, -4).At(33, kSeaLevel, 62));
  land.Add(Tug().Turned(-13, 50, 14).At(16.5f, kSeaLevel - 0.3f, -35));
  land.AddBackdrop(Freighter().Turned(-17, 20, 12).At(120, kSeaLevel - 5, -62));
  land.AddBackdrop(Hull({1.6f, 0.6f, 4.5f}, 0x3a6a8a).Turned(0, 15, 3).At(13, kSeaLevel, -7));
  land.AddBackdrop(
      Beam({24, -0.6f, -146}, {170, -0.6f, -120}, {5, 3}).Divided(30).In(Matte(kGranite)));
  land.Add(Lighthouse().At(19, 0, -140));
  land.Add((Lathe({{-0.3f, 0.6f}, {0.3f, 0.6f}, {0.4f, 0}}, {.sides = 8}) +
            Pylon(1.7f, 0.7f, 0.15f, 0.07f))
               .In(Paint(0xc03a22))
               .Turned(0, 0, 9)
               .At(12, kSeaLevel, -23));
  // Level with the middle of the lantern, which runs from 17 to 19.4, and 2 in front of the
  // tower's axis.
  land.AddPoint("Beacon", {19, 18.2f, -138});
  land.AddPoint("Smoke", {36, 6, -80});
  land.Put(Sandbags(3), {-9.5f, -24}, -20);
  for (const vec2 at : {vec2(5.6f, -39), {-6, -46}, {-3.5f, -58}})
    land.Put(TankTrap(), at, at.y * 7);
  land.Put(BoxCar(0x7a3a2a), {-7, -70});
  land.Put(Stores(21), {4.8f, -60});
  land.AddBackdrop(Gulls());
  ScatterWaste(land, 0x7a8a48, 0x58544c, 0.12f);
  land.Put(Stores(20), {-8.2f, -16}, 20);
  land.Put(WreckedLorry(0x4a5a6a), {-9, -41}, 25);
  for (const vec2 at : {vec2(3.4f, -9), {-3.8f, -12}, {4.4f, -17}, {-6, -21}})
    land.AddBackdrop(Puddle(int(at.y), {0.7f, 1.1f}, 0x84aab4).At(at.x, 0, at.y));

  // The fill below touches the finished model's heights only, and it covers the whole grid, so the
  // ground reads as 0 over the sea too.
  engine::Model harbour = land.BuildLit();
  // Feet and shots meet the quay's level deck.
  std::ranges::fill(harbour.ground.heights, 0.f);
  return harbour;
}

engine::Model MedicineCrates() {
  // Four crates stand around the middle with gaps of 0.1, and the two on top rest at 0.8, the
  // height of the lower ones.
  const Shape crate = MedicineCase({1, 0.8f, 1});
  return Rigid(crate.At(0.55f, 0, 0.55f).Around(4, kY) +
               crate.Turned(0, 12, 0).At(-0.4f, 0.8f, 0.2f) +
               MedicineCase(vec3(0.7f)).Turned(0, -15, 0).At(0.6f, 0.8f, -0.4f));
}

}  // namespace art::places
