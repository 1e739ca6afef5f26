/*
 * Lays out a fenced camp along the track, with a gate across the line and a laboratory beyond it.
 * Camp makes the landscape from Height and Clay, hands it by reference to the helpers, and turns
 * it into a model at the end. Helpers that place something luminous also add its light, and often
 * a named point, working out the position from the same numbers as the shape. Many positions are
 * written out by hand and fit one another, such as signs that hang on the wire, so moving one
 * thing often means moving its neighbours.
 */
#include "art/places/built/built.h"
#include "art/places/built/recipes.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr Finish kConcrete = Matte(0x5c605e, 1);
constexpr Finish kCreosote = Matte(0x54483c, 1);
constexpr Finish kWarning = Paint(0x9c8022);
constexpr uint32_t kSerum = 0x6cff8a;
constexpr uint32_t kArcLight = 0xdce8ff;
// Gate, leaves, alarms and wire are placed from this z. The watchtowers, the lorry and the
// laboratory have their own coordinates and don't follow it.
constexpr float kGate = -41;

// Level at 0 within 45 m of the track. Puddles, hanging signs and alarm points are given plain
// heights and depend on that.
float Height(vec2 at) { return Ramp(std::abs(at.x), 45, 130) * (14 + 10 * Rough(at, 70)); }

Soil Clay(const Spot& spot) {
  // Coats go on in order, so the wet-looking patches lie over the green, which itself starts 3 m
  // from the middle of the track and is full at 7.
  return Soil(0x4c4840)
      .Coat(0x3c4834, Patches(spot.at, 6) * Ramp(std::abs(spot.at.x), 3, 7))
      .Coat(Metal(0x34342f, 0.6f), Patches(spot.at, 3, 0.28f))
      .Shade(1 + 0.1f * Speckle(spot.at));
}

/// The laboratory's sign, a flask in a hexagon, a metre in radius.
Shape FlaskSign() {
  const Outline flask{{-0.14f, 0.6f}, {0.14f, 0.6f},  {0.14f, 0.15f},
                      {0.5f, -0.5f},  {-0.5f, -0.5f}, {-0.14f, 0.15f}};
  // The layers stand 2 cm apart so that they don't flicker through one another. The dark hexagon
  // is 0.12 smaller in radius, which leaves a glowing rim.
  return Decal(Circle(1, 6)).In(Glowing(0xc8d0c8, 0.5f)) +
         Decal(Circle(0.88f, 6)).At(0, 0, 0.02f).In(kHollow) +
         Decal(flask).At(0, 0, 0.04f).In(Glowing(kSerum));
}

Shape Stripes(float length) {
  const Shape stripe =
      Decal({{0, 0}, {0.35f, 0}, {0.7f, 0.5f}, {0.35f, 0.5f}}).At(-length / 2, 0, 0.015f);
  // One stripe takes 0.7 m and the count is rounded down, so none runs past the end. Lengths of
  // 2.1 and 4.2 take 3 and 6; one that is no multiple of 0.7 ends in plain yellow.
  return Patch({-length / 2, 0}, {length / 2, 0.5f}).In(kWarning) +
         stripe.Repeated(int(length / 0.7f), kX * 0.7f).In(kHollow);
}

void PutWatchtower(LitLandscape& land, vec2 at, float floor) {
  // The cabin is modelled with its floor at y = 0 and lifted on to the legs later. Its posts reach
  // 2.4 and the roof starts at 2.3, so they run into it. Turning the four-sided roof by 45 degrees
  // squares it with the cabin.
  const Shape cabin =
      Boarded({3, 1.1f, 3}, 0.33f, kCreosote).TwoSided() + Box({3.5f, 0.16f, 3.5f}).In(kCreosote) +
      Strut({1.4f, 0, 1.4f}, {1.4f, 2.4f, 1.4f}, 0.14f).Around(4, kY).In(kCreosote) +
      Lathe({{2.3f, 0}, {2.3f, 2.8f}, {3.4f, 0}}, {.sides = 4})
          .Turned(0, 45, 0)
          .In(Metal(0x3c4448)) +
      Spindle({{-0.4f, 0}, {-0.3f, 0.35f}, {0.3f, 0.42f}, {0.3f, 0}}, {.sides = 8})
          .At(0, 1.55f, 1.1f)
          .In(kIron);
  land.Put((Pylon(floor, 3.8f, 2.6f, 0.26f) + Rungs(floor).At(0, 0, 1.7f)).In(kCreosote) +
               cabin.At(0, floor, 0),
           at);
  // This matches the searchlight's place in the cabin, a little in front of its face: for a floor
  // at 6 it is 7.55 up. The tower is put without a heading; with one, this offset would have to be
  // turned too.
  const vec3 lamp = land.OnGround(at) + vec3(0, floor + 1.55f, 1.7f);
  land.AddPoint("Searchlight", lamp);
  land.AddLight({lamp + vec3(0, -1, 2), kArcLight, 7});
}

// Sets posts 3.6 m apart along the route and strings wire from each back to the one before. Both
// ends are taken from the ground, so the wire follows slopes. A single post gets no wire.
void RunWire(LitLandscape& land, const Route& route) {
  const Route posts = Paced(route, 3.6f);
  Shape fence;
  for (size_t i = 0; i < posts.size(); ++i) {
    const vec3 foot = land.OnGround(posts[i]), head = foot + kY * 3.f;
    const Shape fork = Strut(head, head + vec3(0.35f, 0.5f, 0), 0.06f) +
                       Strut(head, head + vec3(-0.35f, 0.5f, 0), 0.06f);
    fence += (Strut(foot, head, 0.14f) + fork).In(Paint(0x6c7270));
    if (i == 0) continue;
    const vec3 last = land.OnGround(posts[i - 1]);
    const auto strand = [&](float from, float to) {
      const vec3 a = last + kY * from, b = foot + kY * to, thick = kY * 0.028f;
      // A strand is a flat ribbon 2.8 cm high, and without TwoSided it would vanish from behind.
      return Quad(a, b, b + thick, a + thick).TwoSided();
    };
    Shape wire = strand(0.2f, 2.9f) + strand(2.9f, 0.2f);
    // Gives six strands, at 0.4, 0.95, 1.5, 2.05, 2.6 and 3.15. The last passes above the 3 m
    // post, between the arms of its fork.
    for (float y = 0.4f; y < 3.2f; y += 0.55f) wire += strand(y, y + 0.05f * Speckle(posts[i] + y));
    fence += wire.In(Metal(0x9aa0a4));
  }
  land.AddBackdrop(fence);
}

void BuildGate(LitLandscape& land) {
  // Only the +x half of the gate is built here, from 4.4 outward, and Paired makes the other,
  // leaving an opening 8.8 m wide. The faces are divided before they are mottled so that there are
  // vertices inside them to take the colour.
  const Shape pier = Prism({{4.4f, 0}, {7.4f, 0}, {6.4f, 5.6f}, {4.4f, 5.6f}}, -1, 1, 0.08f)
                         .Divided(1.5f)
                         .In(kConcrete)
                         .Mottled(0x3a403c, {0.8f, 4, 0.8f}, 0.6f) +
                     Stripes(2.1f).At(5.6f, 0.9f, 1.03f) +
                     FlaskSign().Scaled(0.8f).At(5.5f, 3.9f, 1.03f);
  // The wall runs from x = 7 to 37, so its near end is buried in the pier, whose foot reaches 7.4.
  const Shape wall = Boarded({30, 3.3f, 0.5f}, 2.4f, kConcrete).Divided(2.5f).At(22, 0, 0) +
                     Stripes(4.2f).At(10, 2.5f, 0.28f);
  land.Put((pier + wall).Paired(), {0, kGate});
  // The hinge is at x = 0 and the leaf reaches toward -x, so Put swings it about its hinge.
  Shape leaf = Strut(kY * 0.3f, kY * 3.8f, 0.08f).Repeated(9, -kX * 0.45f) +
               Strut(kY * 0.4f, {-3.6f, 3.6f, 0}, 0.12f) +
               Strut(kY * 0.4f, {-3.7f, 0.4f, 0}, 0.14f).Repeated(3, kY * 1.6f);
  leaf = leaf.In(Paint(0x5c6664));
  land.Put(leaf.Turned(0, 0, 6), {4.4f, kGate + 0.5f}, 58);
  // The same leaf serves here, and at heading 0 it would point away from the opening. At 118 it
  // stands 180 - 118 = 62 degrees open, against 58 for the other; the small tilts make both hang
  // askew.
  land.Put(leaf.Turned(-14, 0, 0), {-4.4f, kGate + 0.5f}, 118);
  for (const float side : {-1.f, 1.f}) {
    land.AddPoint("Alarm", {side * 5.4f, 5.9f, kGate + 0.5f});
    land.AddLight({{side * 7, 3, kGate + 4}, kArcLight, 10});
    RunWire(land, {{side * 13.5f, kGate + 1}, {side * 8, -13}, {side * 8, 70}});
    RunWire(land, {{side * 7.5f, kGate - 2}, {side * 7.5f, -75}});
  }
}

Shape Hut() {
  // One rib is half a hoop 1.1 m deep with a raised lip, and ten of them make the 11 m shell.
  const Shape ribs = Spindle({{-1.1f, 2.9f}, {-0.1f, 2.9f}, {0, 2.98f}}, {.sides = 8, .arc = 180})
                         .Repeated(10, -kZ * 1.1f);
  // A full round plug closes both ends of the shell, its lower half below ground. It stops 0.2
  // short of the front, and door and windows lie 5 cm before it.
  const Shape end = Prism(Circle(2.85f, 16), -11, -0.2f).In(kCreosote) +
                    Patch({-0.5f, 0}, {0.5f, 2}, -0.15f).In(kHollow) +
                    Patch({1.1f, 1.1f}, {1.8f, 1.8f}, -0.15f).Paired().In(Glowing(0xd8c078, 0.9f));
  return Rusted(ribs.In(Metal(0x66706a, 0.4f))) + end +
         Strut({1, 2.5f, -3}, {1, 4, -3}, 0.2f).In(kIron);
}

void PutVat(LitLandscape& land, vec2 at, float height) {
  // All the parts are measured from `height`, so one function makes the vat of 7.5 with radius 1.8
  // and the small one of 2.3.
  const float radius = height * 0.24f;
  const Shape cap = Lathe(
      {{0, radius * 1.15f}, {height * 0.14f, radius * 1.15f}, {height * 0.2f, 0}}, {.sides = 10});
  const Shape glass =
      Lathe({{0, radius}, {height * 0.45f, radius}, {height * 0.88f, radius}}, {.sides = 10})
          .In(Glowing(kSerum, 0.95f))
          .Stained(0x0e4a2a, [=](const Vertex& vertex) {
            // The stain deepens toward the top and on the flanks, so the glow is strongest low
            // down on the sides that face along z.
            return 0.85f * vertex.at.y / height + 0.3f * std::abs(vertex.normal.x);
          });
  land.Put(glass + (cap + cap.At(0, height * 0.86f, 0) +
                    Strut(kX * radius, {radius, height * 0.9f, 0}, radius * 0.13f).Around(6, kY) +
                    Tube({kY * height,
                          kY * height * 1.2f,
                          {0, height * 1.2f, -radius * 2},
                          {0, 0, -radius * 2}},
                         radius * 0.14f, {.sides = 4}))
                       .In(kIron),
           at);
  // Lies 1.3 radii from the axis, outside the glass, so that the light falls on the vat and what
  // is before it.
  const vec3 heart = land.OnGround(at) + vec3(0, height * 0.45f, radius * 1.3f);
  land.AddPoint("Serum", heart);
  land.AddLight({heart, kSerum, height * 2.4f});
}

void BuildLaboratory(LitLandscape& land) {
  const Facade block{.bays = 7,
                     .storeys = 3,
                     .bay = {3, 3.3f},
                     .window = {2.2f, 1.2f},
                     .wall = 0x747a78,
                     .trim = 0x565c5c,
                     .lit = 0.6f,
                     .light = 0x8cf0a0};
  const Shape dome =
      Lathe({{9.9f, 6.6f}, {11.5f, 6.6f}, {14, 5.8f}, {16, 4}, {17.2f, 1.5f}, {17.4f, 0}},
            {.sides = 14})
          .In(Metal(0x7c8a8c, 0.7f)) +
      Lathe({{10.4f, 6.68f}, {11.2f, 6.68f}}, {.sides = 14}).In(Glowing(kSerum, 0.9f));
  // Seven bays by five of 3 m make 21 by 15, and three storeys of 3.3 make 9.9. The slab lies at
  // that height with 0.3 to spare all round, and must change with the facade.
  land.Put(Walls(block, 5) + Box({21.6f, 0.4f, 15.6f}).At(0, 9.9f, -7.5f).In(kConcrete) +
               dome.At(0, 0, -7.5f),
           {-16.5f, -82});
  Facade wing = block;
  wing.bays = 5;
  wing.storeys = 2;
  land.Put(Gabled(wing, 4), {24, -76});
  // The first item names vec2 because a list of bare braces gives the loop no type to deduce.
  for (const vec2 at : {vec2(10, -62), {14.8f, -64}}) PutVat(land, at, 7.5f);

  const Shape coil = Ring(1.5f, 0.2f, 10).Turned(90, 0, 0).At(0, 19, 0).Repeated(3, kY * 1.1f) +
                     Ball(vec3(1.4f)).At(0, 23.3f, 0);
  land.Put(Pylon(22, 5, 0.9f, 0.28f).In(Paint(0x6a7274)) + coil.In(Metal(0xa8c0c8)), {10, -112});
  // Two metres in front of the ball, whose radius is 1.4, so the point isn't inside it.
  land.AddPoint("Serum", {10, 23.3f, -110});
}

void Furnish(LitLandscape& land) {
  for (const vec2 at : {vec2(-17, -26),
                        {18, -22},
                        {-19, -12},
                        {17, -7},
                        {-15, 2},
                        {15, 10},
                        {-15, 26},
                        {15, 32},
                        {-15, 50},
                        {15, 56}})
    land.Put(Hut(), at, at.x < 0 ? 70 : -70);
  for (const vec2 at : {vec2(9.2f, -22),
                        {-9.8f, -28},
                        {11, -9},
                        {-12, -7},
                        {6.5f, 8},
                        {-6.5f, 28},
                        {6.5f, 48},
                        {-6, -58}})
    PutLampPost(land, at, at.x > 0 ? -90 : 90, kArcLight);
  PutVat(land, {-7.6f, -16.5f}, 2.3f);
  // The signs face the track from x = 7.9, just inside the wire that RunWire strings at x = 8, and
  // Paired hangs the others opposite.
  for (const float z : {-7.f, 14.f, 36.f})
    land.Add(FlaskSign().Scaled(0.4f).Turned(0, -90, 0).At(7.9f, 1.9f, z).Paired());
  land.AddBackdrop(Puddle(1, {1.1f, 1.5f}, 0x4ce070).At(-6.3f, 0, -18) +
                   Puddle(2, {0.7f, 1.2f}, 0x4a6070).At(3.4f, 0, -10) +
                   Puddle(3, {0.9f, 1.6f}, 0x4a6070).At(4.2f, 0, -20));
  land.Put(Sandbags(3.6f), {6.6f, -13.5f}, 25);
  land.Put(WreckedLorry(0x6a7068), {10, -35.5f}, -65);
  for (const vec2 at : {vec2(8.3f, -18), {-10, -33}, {-8.8f, -37}})
    land.Put(TankTrap(), at, at.y * 9);
  land.Put(Stores(7), {-6.3f, 12}, 90);
  ScatterWaste(land, 0x74805a, 0x6e6e68);
  land.Scatter(Several(3, [](int seed) { return Spruce(seed); }),
               {.area = kCountry,
                .count = 330,
                .size = {1.2f, 2},
                .fromTrack = 7,
                .chance = [](const Spot& spot) {
                  // Keeps the trees out of the camp: they grow beyond 40 m to either side, or past
                  // its two ends.
                  return std::abs(spot.at.x) > 40 || spot.at.y < -125 || spot.at.y > 80 ? 1.f : 0.f;
                }});
  land.AddBackdrop(Silhouette({.height = [](vec2 at) { return 22 + 38 * Crests(at, 160); },
                               .foot = 0x24404c,
                               .crest = 0x0e1c28}));
}

}  // namespace

engine::Model Camp() {
  LitLandscape land({.height = Height, .paint = Clay});
  LayTrack(land, {.ballast = 0x545452});
  BuildGate(land);
  PutWatchtower(land, {15.5f, -37}, 6);
  PutWatchtower(land, {-20, -45}, 7.5f);
  PutWatchtower(land, {11.5f, 20}, 7);
  PutWatchtower(land, {-11.5f, 40}, 7);
  BuildLaboratory(land);
  Furnish(land);
  return land.BuildLit();
}

}  // namespace art::places
