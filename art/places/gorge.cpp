// A tongue of land in a river's loop, between a fixed bridge and one that swings.

#include "art/places/country/country.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr uint32_t kRock = 0x535c5e, kMoss = 0x445a36;
constexpr float kWaterLevel = -1.2f;
constexpr float kFixedBridge = -61, kSwingBridge = 54;
// Spans, track gaps and piers all use this. The rails leave off from -76 to -46 and from 39 to 69,
// exactly the length of a span.
constexpr float kHalfSpan = 15;
// The second number is z, as in every ground position here.
constexpr vec2 kFalls{-24, -84};

/// From the river's bank; negative in the water.
float Inland(vec2 at) {
  // The river's middle line. It crosses x = 0 at z = -61 and again near 54, which is where the two
  // bridges are centred, so the course and the bridges must be moved together.
  constexpr vec2 kCourse[] = {{300, -130}, {30, -66}, {0, -61},  {-19, -64}, {-26, -40},
                              {-22, -12},  {-27, 26}, {-14, 53}, {20, 55},   {300, 90}};
  float nearest = Terrain::kReach;
  for (size_t i = 1; i < std::size(kCourse); ++i) {
    const vec2 from = kCourse[i - 1], along = kCourse[i] - from;
    // Projects the point onto the segment. The clamp holds the result between its two ends, so
    // that a bend isn't measured from a segment's extension. No two neighbouring points may
    // coincide, or this divides by zero.
    const float share = std::clamp(glm::dot(at - from, along) / glm::dot(along, along), 0.f, 1.f);
    nearest = std::min(nearest, glm::distance(at, from + along * share));
  }
  // The river is 12 wide to either side of its middle line, so a point on that line gives -12 and
  // the bank gives 0.
  return nearest - 12;
}

float Height(vec2 at) {
  const float inland = Inland(at);
  // The smallest of the three distances wins, so cliffs rise only where the ground is far enough
  // from the river, the lanes and the track at once. The swell makes the foot of the cliffs wander
  // by up to a small margin.
  const float out =
      std::min({inland - 2, FromLanes(at) - 6, std::abs(at.x) - 9}) + 1.5f * Swell(at, 13);
  const float walls = 17 * Ramp(out, 1, 10) + Ramp(out, 10, 70) * (14 + 25 * Crests(at, 90));
  // The bed is cut up to 2.6 deep, which puts it 1.4 below kWaterLevel. The first factor fades the
  // cut out toward the lanes, so they aren't dug away where they come near the river.
  const float bank = Ramp(FromLanes(at), -0.5f, 2) * Ramp(inland, 2.5f, -3);
  return walls - 2.6f * bank + Wild(at, 5) * 0.3f * Rough(at, 4);
}

// Later coats cover earlier ones, so bare rock on steep ground comes last. The shore coat is
// complete at a height of -0.5, well above the water, which leaves a visible margin along the
// bank.
Soil Colour(const Spot& spot) {
  const vec2 at = spot.at;
  return Soil(0x364a32)
      .Coat(0x566640, Patches(at, 5))
      .Coat(0x484236, Patches(at, 3, 0.28f))
      .Coat(0x585a54, std::max(Verge(at), Ramp(spot.height, -0.15f, -0.5f)))
      .Coat(0x3c4446, Ramp(spot.slope, 0.6f, 1.1f))
      .Shade(1 + 0.09f * Speckle(at));
}

/// A through truss with a bowed top, about the origin.
Shape Span(uint32_t paint) {
  constexpr float kSide = 2.9f;
  constexpr int kPanels = 8;
  // The chords are recorded for the +x side only, and Paired mirrors the truss.
  std::vector<vec3> lower, upper;
  Shape steel;
  for (int i = 0; i <= kPanels; ++i) {
    // Runs from -1 to 1 over nine posts. The top chord is 8.4 high in the middle and 6.2 at the
    // ends, and it is 1.5 shorter at each end, so the end posts lean inward.
    const float along = 2.f * float(i) / kPanels - 1;
    lower.push_back({kSide, 0, along * kHalfSpan});
    upper.push_back({kSide, 8.4f - 2.2f * along * along, along * (kHalfSpan - 1.5f)});
    steel += Strut(lower.back(), upper.back(), i % kPanels == 0 ? 0.5f : 0.2f).Paired();
    // This beam already reaches from one side to the other, so it isn't paired like the posts.
    steel +=
        Girder(upper.back() * vec3(-1, 1, 1) - kY * 0.8f, upper.back() - kY * 0.8f, 0.8f, 0.16f);
  }
  steel += Truss(lower, upper, 0.3f).Paired() +
           Block({-kSide, -0.7f, -kHalfSpan}, {kSide, -0.03f, kHalfSpan}).Divided(6);
  // Paint and rust are applied before the rails are added, so the track keeps its own finish.
  return Rusted(steel.In(Paint(paint)), 0.4f) + TrackPanel(-kHalfSpan, kHalfSpan);
}

Shape GateTower() {
  // The shaft starts at -4 so that its foot stays buried where the bank drops away.
  const Shape shaft =
      Lathe({{-4, 1.9f}, {6.4f, 1.5f}, {6.8f, 1.9f}, {7.8f, 1.9f}}, {.sides = 10}).Divided(2.5f);
  // The wall tapers to a radius of about 1.59 at the slit's foot, so at 1.66 the slit lies just
  // outside it.
  return shaft.In(Matte(0x686a62, 0.8f)).Mottled(kMoss, {1.5f, 3, 1.5f}, 0.6f) +
         Lathe({{7.8f, 2.2f}, {10.4f, 0}}, {.sides = 8}).In(Paint(0x39464a)) +
         Patch({-0.15f, 4}, {0.15f, 5}, 1.66f).In(Glowing(0xffc873));
}

/// Streaks of white water that hang down the cliff.
Shape Falls(const Landscape& land) {
  // Row 0 is the foot of the falls, at z = -75, and the rows climb the cliff to -96. The sheet
  // narrows on the way up, from 6.4 wide to about 2.5.
  const auto corner = [&](int column, int row) {
    const vec2 at =
        kFalls + vec2(float(column - 4) * (0.8f - 0.035f * float(row)), 9 - float(row) * 1.5f);
    // Even columns start from a share of 0.25 and odd ones from 0.8, which makes the streaks.
    const vec3 colour = glm::mix(Rgb(0x48686e), Rgb(0xe0ecf0),
                                 float(column % 2) * 0.55f + 0.25f + 0.2f * Speckle(at));
    // Corners follow the terrain but are held 0.9 up and forward, so the rock between them doesn't
    // break through.
    return Sketch::Corner{land.OnGround(at) + vec3(0, 0.9f, 0.9f), kY + kZ * 0.4f, colour};
  };
  Sketch sheet(0.5f);
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 14; ++row)
      sheet.Face(corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                 corner(column, row + 1));
  }
  return sheet.Done();
}

void Furnish(Landscape& land) {
  land.Add(Span(0x9a3c26).At(0, 0, kFixedBridge));
  land.Add(GateTower().At(5.2f, 0, kFixedBridge + kHalfSpan).Paired());
  // Each pier is 3 deep and centred 1.5 past the end of a span, so its near face meets the steel.
  // The first runs from -79 to -76.
  for (const float z : {kFixedBridge - kHalfSpan - 1.5f, kFixedBridge + kHalfSpan + 1.5f,
                        kSwingBridge - kHalfSpan - 1.5f, kSwingBridge + kHalfSpan + 1.5f}) {
    land.Add(Block({-3.6f, -4, z - 1.5f}, {3.6f, -0.02f, z + 1.5f}).In(Matte(0x7c7e76, 1)));
  }
  // The swing bridge's pivot. It stops at -0.7, the underside of the deck that Span makes. The
  // span itself isn't added here, as SwingSpan builds it as a model of its own.
  land.Add(
      Lathe({{-4, 3.4f}, {-0.7f, 3}, {-0.7f, 0}}).In(Matte(0x7c7e76, 1)).At(0, 0, kSwingBridge));
  land.Put(Gabled({.bays = 2, .storeys = 1, .bay = {2.2f, 3}, .window = {1, 1.2f}, .lit = 0.6f}, 2),
           {7, 33}, -90);
  land.Put(Signal(), {-3.6f, 35}, 180);
  land.Put(Sandbags(4), {7.5f, -39}, 10);
  land.Put(Stores(2), {11.5f, -27});
  land.Put(TankTrap().Repeated(3, {0.9f, 0, -3}), {7.8f, -15});
  RunTelegraph(land, {{7.5f, 28}, {7.5f, -6}, {12, -32}});
  RunFence(land, {{-5.6f, -8}, {-11.6f, -34}, {-7, -43}}, Fencing::Rails, 0x7a7464);
  land.AddBackdrop(Falls(land));
  // The ground is taken 3 farther up the cliff and the point is then brought forward again, so it
  // hangs in front of the rock.
  land.AddPoint("Falls", land.OnGround(kFalls - vec2(0, 3)) + vec3(0, 0, 3));
  land.AddPoint("Mist", kBehindTheDead);
  land.AddPoint("Spray", {kFalls.x, kWaterLevel, kFalls.y + 10});
  // The circles at z = -91, -84 and -77 overlap along the whole sheet. They must be claimed before
  // Plant runs.
  for (const float back : {-7.f, 0.f, 7.f}) land.Reserve(kFalls + vec2(0, back), 5.5f);
  // One flat sheet under the whole valley, which shows only where the ground dips below it.
  land.AddBackdrop(Water({-50, -100}, {110, 90}, 4, 0x24464a, 0x5c8888).At(0, kWaterLevel, 0));
}

void Plant(Landscape& land) {
  land.Scatter(Crags(kRock, kMoss), {.area = {{-52, -120}, {42, 90}},
                                     .count = 1700,
                                     .size = {0.9f, 1.9f},
                                     .fromLanes = 8,
                                     .fromTrack = 12,
                                     .chance = Steeper(1.2f)});
  // Keeps plants and pebbles 0.9 or more above the water and off the cliffs. The boulders below
  // don't use it, so they may stand in the shallows.
  const Chance dry = [](const Spot& spot) { return spot.height > -0.3f && spot.slope < 1; };
  land.Scatter(Several(4, [](int seed) { return Spruce(seed); }), {.area = {{-90, -170}, {80, 120}},
                                                                   .count = 520,
                                                                   .size = {0.6f, 1.1f},
                                                                   .fromLanes = 7,
                                                                   .fromTrack = 11,
                                                                   .chance = dry});
  land.Put(Oak(1, {0x3a3a18, 0xb0a038}), {15.5f, -35}, 0, 0.8f);
  land.Put(DeadTree(3), {-12.5f, -27}, 0, 0.8f);
  land.Scatter(Boulders(kRock, kMoss, 0.3f), {.area = {{-34, -76}, {18, 44}},
                                              .count = 240,
                                              .size = {0.6f, 2.8f},
                                              .fromLanes = 2,
                                              .fromTrack = 8});
  land.Scatter({Bush(0), Bush(1)},
               {.area = {{-14, -44}, {20, 36}}, .count = 70, .fromTrack = 7, .chance = dry});
  Carpet(land, Tufts({.tip = 0x748858, .width = 0.04f}), 700, dry);
  Carpet(land, Several(5, [](int seed) { return Pebble(seed, 0x8a9090); }), 300, dry);
}

}  // namespace

engine::Model Gorge() {
  Landscape land({.height = Height, .paint = Colour});
  // The line is laid in three pieces because the spans carry their own track panels.
  LayTrack(land, {.to = kFixedBridge - kHalfSpan});
  LayTrack(land,
           {.from = kFixedBridge + kHalfSpan, .to = kSwingBridge - kHalfSpan, .ballast = 0x585c58});
  LayTrack(land, {.from = kSwingBridge + kHalfSpan});
  Furnish(land);
  Plant(land);
  return land.Build();
}

// Modelled about the origin, so turning the model swings it about its middle, over the pivot.
engine::Model SwingSpan() { return Rigid(Span(0xa8842c), {.rays = 6}); }

}  // namespace art::places
