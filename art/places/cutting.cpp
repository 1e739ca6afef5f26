// A cutting between two tunnels, high on a mountainside.

#include "art/places/country/country.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr uint32_t kRock = 0x74665e, kMoss = 0x6c7840;
/// The mouths of the tunnel that the train has left, and of the one that is blocked.
constexpr float kRearPortal = -60, kBlockedPortal = 46;
// Shared by three things that must agree: the masonry bore, the hill that covers it and the track
// that runs through it.
constexpr float kBoreLength = 5;
// Used both to put the signal and to find its lamp, so the two stay together.
constexpr vec2 kSignal{6.6f, -41};

// The hill that the tunnels enter, as a height that is 0 in the cutting itself. `inside` is how
// far a spot lies beyond the nearer portal and is negative between them.
float Spur(vec2 at) {
  const float inside = std::max(kRearPortal - at.y, at.y - kBlockedPortal);
  // Within 5 m of the track the hill starts 6 m behind the portal, which leaves room for the 5 m
  // bore. Beyond 9 m it starts level with the portal.
  const float setBack = (kBoreLength + 1) * Ramp(std::abs(at.x), 9, 5);
  const float crest = 11 + 0.25f * std::clamp(at.x, 0.f, 60.f) + 2.5f * Rough(at, 17);
  return Ramp(inside, setBack, setBack + 5) * Ramp(at.x, -21, -3) * Ramp(inside, 130, 50) * crest;
}

float Height(vec2 at) {
  // Takes the nearer of the lanes and a strip 6 m to either side of the track, so both stay free
  // of the slopes that start further out.
  const float out = std::min(FromLanes(at), std::abs(at.x) - 6) + 1.2f * Swell(at, 9);
  const float uphill = 7 * Ramp(out, 4, 9) + 26 * Ramp(out, 9, 90);
  // A low bank of 1.3 m comes first, and then the mountainside drops by 26.
  const float downhill = 1.3f * Ramp(out, 1, 6) - 26 * Ramp(out, 14, 90);
  const float peaks = Ramp(glm::length(at), 170, 400) * (14 + 72 * Crests(at, 150));
  const float spur = Spur(at), side = at.x > 0 ? uphill : downhill;
  // A plain maximum would lift the downhill side to 0 wherever there is no spur: with side at -15
  // and spur at 0 it would give 0. The blend keeps -15 there and takes the higher of the two once
  // the spur reaches 2.
  return glm::mix(side, std::max(side, spur), Ramp(spur, 0, 2)) + peaks +
         Wild(at, 4) * 0.4f * Rough(at, 5);
}

Soil Colour(const Spot& spot) {
  const vec2 at = spot.at;
  // Later coats cover earlier ones, so bare rock shows through grass and snow lies over
  // everything. Swell shifts the snow line by up to some metres, so it isn't level.
  return Soil(0x4c5c30)
      .Coat(0x827a40, Patches(at, 6))
      .Coat(0x665440, Patches(at, 3.5f, 0.3f))
      .Coat(0x665a50, Verge(at))
      .Coat(0x2f4432, Ramp(glm::length(at), 80, 150))
      .Coat(0x544a46, Ramp(spot.slope, 0.55f, 1))
      .Coat(0x3c4668, Ramp(glm::length(at), 150, 240) * Ramp(spot.height, -5, 20))
      .Coat(Matte(0xfff4f0, 0.2f), Ramp(spot.height + 15 * Swell(at, 19), 36, 42))
      .Shade(1 + 0.08f * Speckle(at));
}

/// Dressed stone round a horseshoe arch, facing +z.
Shape Portal() {
  constexpr float kRadius = 2.9f, kSpring = 3.5f, kHalfWidth = 6.6f, kTop = 8.4f;
  constexpr Finish kAshlar = Matte(0x8c7c68, 0.7f);
  Shape stones;
  int seed = 0;
  const auto lay = [&](const Shape& stone) {
    stones += stone.In(kAshlar).Shaded(0.92f + 0.16f * Jitter(++seed));
  };
  for (int course = 0; course < 12; ++course) {
    // `from` is half the width of the opening at this course. In the course at y = 5.6 the rise is
    // 2.1, which gives the root of 8.41 - 4.41, or 2. Above the arch it is 0, which also keeps the
    // root from going negative.
    const float y = 0.7f * float(course), rise = std::max(y - kSpring, 0.f);
    const float from = rise > kRadius ? 0 : std::sqrt(kRadius * kRadius - rise * rise);
    // Odd courses begin with a short stone of 0.7, so that the joints don't line up. The last
    // stone is cut off at kHalfWidth.
    for (float x = from, width = course % 2 ? 0.7f : 1.3f; x < kHalfWidth;
         x += width, width = 1.3f) {
      const Shape face = Patch({x + 0.03f, y + 0.03f},
                               {std::min(x + width, kHalfWidth) - 0.03f, y + 0.67f}, 0.06f);
      lay(face);
      // Laid by itself instead of with Paired, so that the mirrored stone draws a shade of its
      // own.
      lay(face.Scaled({-1, 1, 1}));
    }
  }
  // One unbroken outline: in along the foot, over the arch from left to right, then out and back
  // across the top. The order of the points matters, and the foot is sunk to -1.
  Outline wall{{-kHalfWidth, -1}, {-kRadius, -1}};
  for (int i = -6; i <= 6; ++i) {
    const vec3 out = Bearing(15.f * float(i));
    wall.push_back({out.x * kRadius, kSpring + out.z * kRadius});
    // The keystone is longest and the others alternate. At 0.74 wide they nearly fill the 0.76
    // that 15 degrees take up on a radius of 2.9.
    const float depth = i == 0 ? 1.35f : i % 2 ? 0.8f : 1.05f;
    lay(Block({-0.37f, kRadius - 0.05f, 0}, {0.37f, kRadius + depth, 0.3f})
            .Turned(0, 0, 15.f * float(i))
            .At(0, kSpring, 0)
            .In(Matte(0xc4b498, 0.6f)));
  }
  wall.insert(wall.end(),
              {{kRadius, -1}, {kHalfWidth, -1}, {kHalfWidth, kTop}, {-kHalfWidth, kTop}});
  const Shape pier = Slab({{0, -1}, {1.3f, -1}, {0.6f, 6.4f}, {0.6f, 9.5f}, {0, 9.5f}}, 1.2f, 0.08f)
                         .At(5.6f, 0, 0);
  lay(pier.Paired() + Box({14, 0.45f, 1.2f}, 0.08f).At(0, kTop, 0) +
      Box({3.4f, 1.1f, 0.6f}, 0.08f).At(0, kTop + 0.7f, 0));
  // The bore is the wall's outline drawn back into the hill, darkening inward. A dark sheet 0.3
  // before its far end closes the view.
  const Shape bore = Prism(wall, -kBoreLength, 0)
                         .In(Matte(0x4e463c, 1))
                         .Stained(0x050505, [](const Vertex& vertex) { return -vertex.at.z; }) +
                     Patch({-4, -1}, {4, 7}, 0.3f - kBoreLength).In(kHollow);
  // Soot is thickest over the middle of the track just above the arch, and fades out 2 m to either
  // side and at 9.5 up.
  const auto soot = [](const Vertex& vertex) {
    return 0.6f * Ramp(std::abs(vertex.at.x), 2, 0) * Ramp(vertex.at.y, 9.5f, 6);
  };
  // Five boulders behind the parapet bridge the gap between the stonework and the hill, which Spur
  // starts further back.
  Shape brow;
  for (int i = -2; i <= 2; ++i)
    brow += Stone(i, {2.6f, 2 + 0.35f * float(i), 2.6f}, kRock, 15, 0.5f)
                .At(3.3f * float(i), 8.9f, -4.2f);
  return stones.Mottled(0x596040, {2, 4, 2}, 0.45f).Stained(0x241f1c, soot) + bore +
         Capped(brow, kMoss, 0.2f);
}

Shape PlatelayersHut() {
  return Boarded({3.2f, 2.3f, 3.6f}, 0.3f, Matte(0x7a3f2c, 1)) +
         Roof({3.2f, 1.1f, 3.6f}, 0x555a5e, 0x6a3828).At(0, 2.3f, 0) +
         Patch({-1.2f, 0}, {-0.3f, 1.9f}, 1.85f).In(Matte(0x2c3a30)) +
         Patch({0.3f, 1.1f}, {0.67f, 1.42f}, 1.85f)
             .Repeated(2, kX * 0.43f)
             .Repeated(2, kY * 0.38f)
             .In(Glowing(0xffc266)) +
         Rod({0.9f, 2.5f, -0.6f}, {0.9f, 4.1f, -0.6f}, 0.11f).In(kRust);
}

void Furnish(Landscape& land) {
  // The rear portal faces +z and the blocked one is turned to face -z, so both look into the
  // cutting. Bearing gives the lamps the same turn.
  for (const auto& [z, heading] : {std::pair(kRearPortal, 0.f), {kBlockedPortal, 180.f}}) {
    land.Add(Portal().Turned(0, heading, 0).At(0, 0, z));
    // Reserved ground must be marked before Plant scatters over it.
    land.Reserve({0, z}, 8);
    const float front = z + Bearing(heading).z * 0.6f;
    for (const float x : {-4.1f, 4.1f}) land.AddPoint("Lamp", {x, 3.6f, front});
  }
  land.Put(PlatelayersHut(), {-12.5f, -40}, 25);
  land.Reserve({-12.5f, -39}, 4.5f);
  land.Put(Signal(), kSignal);
  land.AddPoint("Signal", land.OnGround(kSignal) + kSignalLamp);
  land.Put(WreckedLorry(), {12.6f, -29}, -38);
  land.Reserve({12.6f, -29}, 4);
  land.Put(SleeperStack(), {-9.6f, -22}, 20);
  land.Put(Drum() + Drum(0x5a5236).At(0.7f, 0, -0.3f), {-8.4f, -19.5f});
  land.Put(TankTrap(), {7.6f, -16}, 30);
  land.Put(Stores(1), {-6, 36});
  RunTelegraph(land, {{-6.5f, 40}, {-7, -4}, {-10.6f, -27}, {-6.5f, -50}});
  RunFence(land, {{-8, -12}, {-14, -33}}, Fencing::Rails);
}

void Plant(Landscape& land) {
  // Crags go on steep ground and spruces on gentler, so the two kinds share the slopes without
  // crowding each other.
  const auto crags = Crags(kRock, kMoss);
  land.Scatter(crags, {.area = {{-24, -76}, {27, 58}},
                       .count = 1150,
                       .size = {0.6f, 1.3f},
                       .fromLanes = 4,
                       .fromTrack = 8.5f,
                       .chance = Steeper(0.9f)});
  // Two crags are placed by hand, where chance can't be relied on to leave one.
  land.Put(crags[1], {-17, -33}, 20, 1.1f);
  land.Put(crags[2], {-19.5f, -36}, 70, 1.5f);
  const auto spruces = Several(5, [](int seed) { return Spruce(seed, {0x1a2c22, 0x4c6c3c}); });
  land.Scatter(spruces, {.area = {{-30, -100}, {45, 70}},
                         .count = 120,
                         .size = {0.35f, 0.8f},
                         .fromLanes = 9,
                         .fromTrack = 15,
                         .chance = Gentler(0.8f)});
  land.Scatter(spruces, {.area = {{-150, -230}, {90, 120}},
                         .count = 520,
                         .size = {0.7f, 1.2f},
                         .fromLanes = 38,
                         .fromTrack = 30});
  // Four of these stand on the hill behind the rear portal and one beside the cutting. Heading and
  // size come from the position, so a single spruce doesn't look repeated.
  for (const vec2 at : {vec2(-4, -73), {3, -75}, {8, -72}, {-9, -70}, {-17.5f, -46}})
    land.Put(spruces[0], at, at.x * 40, 0.62f + 0.12f * Speckle(at));
  land.Scatter(
      Boulders(kRock, kMoss, 0.1f),
      {.area = {{-18, -58}, {18, 42}}, .count = 190, .size = {0.4f, 1.5f}, .fromTrack = 6});
  land.Scatter({Bush(0), Bush(1, {0x4a2c16, 0xc07a2c})},
               {.area = {{-22, -58}, {22, 40}}, .count = 70, .fromLanes = 2, .fromTrack = 8});
  const Chance inTurf = [](const Spot& spot) {
    // Uses the same patches as the bare soil in Colour, so grass keeps off it. The verge alone
    // leaves 0.4, a bare patch 0.1, and both together fall below 0.
    return 1.1f - Patches(spot.at, 3.5f, 0.3f) - Verge(spot.at) * 0.7f;
  };
  Carpet(land, Tufts({.tip = 0xa8a858, .height = 0.3f}), 620, inTurf);
  Carpet(land,
         Tufts({.tip = 0x78904a,
                .count = 5,
                .width = 0.015f,
                .head = 0xe6dcf4,
                .headSize = {0.025f, 0.025f}}),
         200, [](const Spot& spot) { return Patches(spot.at, 4.4f, 0.3f); });
  Carpet(land, Several(6, [](int seed) { return Pebble(seed, kRock); }), 300);
}

}  // namespace

engine::Model Cutting() {
  Landscape land({.height = Height, .paint = Colour, .foci = {{{-120, -330}, 150, 13}}});
  // The track runs from -65 to 51, to the far end of either bore, so its ends are hidden in the
  // dark.
  LayTrack(
      land,
      {.from = kRearPortal - kBoreLength, .to = kBlockedPortal + kBoreLength, .ballast = 0x857a6e});
  // Comes before Plant, which has to find the reserved places already marked.
  Furnish(land);
  Plant(land);
  return land.Build();
}

engine::Model Rockfall() {
  // Two cases 0.9 apart, moved by half of that to centre them in front of the rubble.
  const Shape charge = PackingCase({0.8f, 0.5f, 0.5f}, 0x9a3322)
                           .Repeated(2, {0.9f, 0, 0.2f})
                           .At(-0.45f, 0.1f, -5.9f);
  return Rigid(Rubble(3, {9, 5, 7}, 46, 1.9f, kRock) + charge, {.reach = 1.5f});
}

engine::Model BlastedRock() {
  // One heap is built at x = 4 and mirrored, which leaves rock on both sides of the track. It
  // shares kRock with the cliffs, so the debris matches them.
  return Rigid(Rubble(5, {3.4f, 0.8f, 9}, 40, 0.7f, kRock).At(4, 0, -1).Paired(), {.reach = 0.6f});
}

}  // namespace art::places
