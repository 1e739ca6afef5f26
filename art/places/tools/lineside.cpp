/*
 * Builds railway-side things out of simple solids, and strings poles and fences along a route.
 * RunTelegraph and RunFence cut the route into places with Paced, take heights from the landscape,
 * and add props to it that join each place to the one before. Lean, shade and breakage come from
 * the place itself, so the same route on the same land gives the same result. The other builders
 * return a shape and touch no landscape.
 */
#include "art/places/tools/lineside.h"

#include <array>
#include <optional>

#include "art/workshop/shapes/solids.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr Finish kTarred = Matte(0x4a3b2e, 1);
// The pots and the wire ends are both placed by these points. A pot reaches 0.1 below its own, so
// 6.35 sets its foot on top of the arm at 6.2, which is 0.1 thick.
constexpr std::array<vec3, 4> kInsulators{
    {{-0.85f, 6.35f, 0}, {0.85f, 6.35f, 0}, {-0.55f, 5.7f, 0}, {0.55f, 5.7f, 0}}};

Shape OpenEnded(const Shape& rod, vec3 axis) {
  // Drops what faces within about 26 degrees of the axis, which is the end caps. `axis` must have
  // length 1 for 0.9 to mean that.
  return rod.Where(
      [&](const Vertex& vertex) { return std::abs(glm::dot(vertex.normal, axis)) < 0.9f; });
}

Prop TelegraphPole() {
  const Shape arms =
      Box({2, 0.1f, 0.09f}).At(0, 6.2f, 0.1f) + Box({1.4f, 0.1f, 0.09f}).At(0, 5.55f, 0.1f);
  const auto mast = [](int sides) {
    return Lathe({{-0.6f, 0.14f}, {6.7f, 0.09f}, {6.8f, 0}}, {.sides = sides});
  };
  Shape fine = (mast(6) + arms).In(kTarred);
  fine += Beam({0, 5.7f, 0.1f}, {0.6f, 6.18f, 0.1f}, {0.03f, 0.03f}).Paired().In(kIron);
  for (const vec3 at : kInsulators) {
    fine += Lathe({{-0.1f, 0.055f}, {0.05f, 0.035f}, {0.07f, 0}}, {.sides = 4})
                .In(Paint(0xcfd6cf))
                .At(at + kZ * 0.1f);
  }
  return {fine, (mast(4) + arms).In(kTarred)};
}

Shape Span(vec3 a, vec3 b, Fencing fencing, int seed) {
  const auto rail = [&](float height, float drop) {
    return OpenEnded(Beam(a + kY * height, b + kY * (height - drop), {0.04f, 0.11f}),
                     glm::normalize(b - a));
  };
  // The seed decides both the break and the droop, so the near and far copies that RunFence makes
  // of a span with one seed agree.
  const bool isBroken = Jitter(seed) > 0.6f;
  Shape span;
  if (fencing == Fencing::Wire) {
    for (const float height : {0.4f, 0.75f, 1.1f})
      span += Wire(a + kY * height, b + kY * height, isBroken ? 0.3f : 0.05f, 0.009f);
    return span;
  }
  // A broken top rail comes down 0.8 at its end, from 0.92 to 0.12.
  span = rail(0.42f, 0.05f * Jitter(seed + 1)) +
         rail(0.92f, isBroken ? 0.8f : 0.04f * Jitter(seed + 2));
  if (fencing == Fencing::Rails || isBroken) return span;

  constexpr int kPickets = 9;
  const Shape picket =
      Decal({{-0.06f, 0.1f}, {0.06f, 0.1f}, {0.06f, 1.08f}, {-0.06f, 1.18f}}).TwoSided();
  for (int i = 1; i < kPickets; ++i) {
    const float luck = Jitter(seed * kPickets + i);
    if (luck > 0.8f) continue;
    // The quarter turn lays the picket's width along z, which Facing then swings onto the line of
    // the fence. The shift before it stands the picket off the middle of the rails.
    span += picket.Turned(0, 0, 4 * luck)
                .At(0, 0, 0.03f)
                .Turned(0, 90, 0)
                .Facing(b - a)
                .At(glm::mix(a, b, float(i) / kPickets));
  }
  return span;
}

Shape CartWheel(float radius) {
  const Shape spokes = Box({0.05f, radius * 2, 0.04f});
  return Ring(radius, 0.045f, 10) + spokes + spokes.Turned(0, 0, 60) + spokes.Turned(0, 0, 120);
}

}  // namespace

Route Paced(const Route& route, float pitch) {
  Route places{route.front()};
  for (size_t i = 1; i < route.size(); ++i) {
    // Rounding stretches or squeezes the pitch to fit the leg: 50 m at a pitch of 22 gives 2 steps
    // of 25 m. At least one step is taken, so the corner is kept however short the leg.
    const float steps = std::max(std::round(glm::distance(route[i - 1], route[i]) / pitch), 1.f);
    for (float step = 1; step <= steps; ++step)
      places.push_back(glm::mix(route[i - 1], route[i], step / steps));
  }
  return places;
}

Shape Wire(vec3 from, vec3 to, float sag, float radius) {
  const int pieces = sag > 0.2f ? 6 : 2;
  // The run must not be straight up, or the cross product is zero and has no direction.
  const vec3 aside = glm::normalize(glm::cross(to - from, kY)) * radius;
  const auto corner = [&](int i, vec3 offset) {
    const float share = float(i) / float(pieces);
    // 4 * share * (1 - share) is 0 at both ends and 1 in the middle, so a sag of 0.6 gives 0.45 a
    // quarter of the way along.
    return Sketch::Corner{glm::mix(from, to, share) - kY * (4 * sag * share * (1 - share)) + offset,
                          kY, Rgb(0x26221f)};
  };
  // A ribbon on the slant shows from the side and from below alike.
  const vec3 half = aside + kY * radius;
  Sketch wire(0);
  for (int i = 0; i < pieces; ++i) {
    wire.Leaf(corner(i, -half), corner(i, half), corner(i + 1, half));
    wire.Leaf(corner(i, -half), corner(i + 1, half), corner(i + 1, -half));
  }
  return wire.Done();
}

void RunTelegraph(Landscape& land, const Route& route) {
  const Prop pole = TelegraphPole();
  std::optional<glm::mat4> before;
  for (const vec2 at : Paced(route, 22)) {
    glm::mat4 stance = Turn({2 * Speckle(at), 0, 3.5f * Speckle(at + 1.f)});
    // Turn leaves the pole at the origin, and the last column moves it to its place. The wires use
    // the same matrix, so their ends follow the pole's lean.
    stance[3] = glm::vec4(land.OnGround(at), 1);
    land.Add(pole.With([&](const Shape& shape) { return shape.Transformed(stance); }));
    for (size_t i = 0; before && i < kInsulators.size(); ++i) {
      const glm::vec4 insulator(kInsulators[i], 1);
      const Shape wire = Wire(*before * insulator, stance * insulator, 0.6f + 0.12f * float(i));
      // From afar one wire stands for the four. Each is a prop of its own, so Landscape sorts it
      // by its own middle and not by the pole's.
      land.Add(Prop{wire, i == 0 ? wire : Shape()});
    }
    before = stance;
  }
}

void RunFence(Landscape& land, const Route& route, Fencing fencing, uint32_t wood) {
  const Route posts = Paced(route, 2.4f);
  const Shape upright =
      Block({-0.06f, -0.3f, -0.06f}, {0.06f, 1.25f, 0.06f}).Where([](const Vertex& vertex) {
        return vertex.at.y > 0;
      });
  for (size_t i = 0; i < posts.size(); ++i) {
    const vec2 at = posts[i];
    const auto weathered = [&](const Shape& shape) {
      return shape.In(Matte(wood, 1)).Shaded(1 + 0.15f * Speckle(at));
    };
    const Shape post =
        weathered(upright.Turned(5 * Speckle(at), 20, 6 * Speckle(at + 1.f)).At(land.OnGround(at)));
    // A span belongs to the post at its end, so the first post stands alone.
    if (i == 0) {
      land.Add(Prop{post, post});
      continue;
    }
    const vec3 a = land.OnGround(posts[i - 1]), b = land.OnGround(at);
    const int seed = int(Speckle(at) * 1000);
    // From afar a picket fence is reduced to its rails, and a wire fence to its posts.
    const Shape far =
        fencing == Fencing::Wire ? Shape() : weathered(Span(a, b, Fencing::Rails, seed));
    land.Add(Prop{post + weathered(Span(a, b, fencing, seed)), post + far});
  }
}

Shape Signal() {
  const Shape post = Block({-0.09f, 1.2f, -0.09f}, {0.09f, 6, 0.09f}).In(Paint(0xbdb8a8)) +
                     (Block({-0.12f, -0.3f, -0.12f}, {0.12f, 1.2f, 0.12f}) +
                      Lathe({{6, 0.14f}, {6.15f, 0.06f}, {6.55f, 0}}, {.sides = 4}))
                         .In(kIron);
  // The pale band is 5 mm taller and 10 mm deeper on each side than the arm it crosses, so their
  // faces do not flicker against each other.
  const Shape arm = Block({-1.45f, 5.35f, 0.1f}, {0, 5.63f, 0.13f}).In(Paint(0xa32a1c)) +
                    Block({-1.2f, 5.345f, 0.09f}, {-1, 5.635f, 0.14f}).In(Paint(0xe0d8c4));
  const Shape lamp = Box({0.34f, 0.62f, 0.2f}).In(kIron).At(kSignalLamp - vec3(0, 0.12f, 0.12f)) +
                     Decal(Circle(0.12f, 8)).In(Glowing(0xff4a2c)).At(kSignalLamp);
  // The rungs move 0.067 in z for each 0.5 of height, which is the slope of the side rails: 0.7
  // over 5.2.
  const Shape ladder = Beam({0.2f, 0, -0.9f}, {0.2f, 5.2f, -0.2f}, {0.03f, 0.03f}).Paired() +
                       OpenEnded(Box({0.4f, 0.025f, 0.025f}), kX)
                           .Repeated(10, {0, 0.5f, 0.067f})
                           .At(0, 0.3f, -0.86f);
  return post + arm + lamp + ladder.In(kIron);
}

Shape WreckedLorry(uint32_t paint) {
  const Shape cab = Slab({{0.5f, 0.8f},
                          {3, 0.8f},
                          {3, 1.5f, 0.1f},
                          {1.85f, 1.62f},
                          {1.65f, 2.35f, 0.1f},
                          {0.5f, 2.35f}},
                         1.7f, 0.04f);
  const Shape wings = Slab({{1.7f, 0.7f}, {1.95f, 1.15f}, {2.75f, 1.15f}, {3.1f, 0.8f}}, 2.2f);
  const Shape bed = Block({-1.1f, 0.85f, -3}, {1.1f, 1, 0.4f}) +
                    Block({1.04f, 1, -3}, {1.1f, 1.6f, 0.4f}).Paired() +
                    Block({-1.1f, 1, 0.34f}, {1.1f, 1.8f, 0.4f});
  const Shape hoops =
      Tube({{-1.07f, 1.6f, 0}, {-0.95f, 2.6f, 0}, {0.95f, 2.6f, 0}, {1.07f, 1.6f, 0}}, 0.03f,
           {.sides = 3})
          .Repeated(4, kZ * -1.f);
  // The panes float about 1 cm clear of the bodywork, as at x = 0.86 beside a cab that ends at
  // 0.85, so they are not lost in its surface.
  const Shape glass =
      Decal(Oblong(0.66f, 0.5f)).At(0.39f, 0, 0).Paired().Turned(-15, 0, 0).At(0, 1.98f, 1.77f) +
      Decal(Oblong(0.8f, 0.5f)).Facing(kX).At(0.86f, 1.95f, 1.1f).Paired() +
      Decal(Oblong(0.08f, 0.5f)).Repeated(7, kX * 0.14f).At(-0.42f, 1.15f, 3.01f);
  const Shape wheel =
      Rod({0.78f, 0.48f, 0}, {1.08f, 0.48f, 0}, 0.48f, {.sides = 10}).In(Matte(0x232120)) +
      Decal(Circle(0.25f, 8)).Facing(kX).At(1.09f, 0.48f, 0).In(kRust);
  const Shape body = (cab + wings + bed)
                         .Divided(1.2f)
                         .In(Paint(paint))
                         .Mottled(kRust.colour, vec3(0.9f))
                         .Mottled(0x1e1b19, vec3(1.7f), 0.6f);
  const Shape chassis = Block({-0.6f, 0.5f, -2.9f}, {0.6f, 0.85f, 2.9f}) +
                        Box({2.1f, 0.14f, 0.1f}).At(0, 0.68f, 3.15f);
  // One front wheel is left off. The wreck then leans over 6 degrees and sinks by 0.08.
  return (body + (hoops + chassis).In(kRust) + glass.In(kHollow) + wheel.At(0, 0, -1.8f).Paired() +
          wheel.At(0, 0, 2.3f))
      .Turned(3, 0, 6)
      .At(0, -0.08f, 0);
}

Shape BrokenCart() {
  const Shape sides = Box({0.04f, 0.16f, 2.4f}).Repeated(3, {0.05f, 0.22f, 0}).At(0.62f, 0.14f, 0) +
                      Beam({0.62f, 0, -1}, {0.78f, 0.75f, -1}, {0.06f, 0.06f}).Repeated(3, kZ) +
                      Beam({0.45f, 0, 1}, {0.35f, -0.1f, 3}, {0.06f, 0.07f});
  const Shape wheel = CartWheel(0.62f);
  const Shape body =
      Box({1.25f, 0.07f, 2.4f}) + sides.Paired() + wheel.Facing(kX).At(0.85f, -0.1f, -0.2f);
  return (body.Turned(8, 0, 19).At(0, 0.42f, 0) + wheel.Facing({0.2f, 1, 0}).At(-1.5f, 0.1f, 0.6f))
      .In(Matte(0x75603f, 1))
      .Mottled(0x4a4034, vec3(0.7f));
}

Shape TankTrap() {
  // Half of 2 m at 35 degrees drops 0.57 below the middle, so lifting the middle by 0.52 leaves
  // the lower ends a little in the soil.
  const Shape girder = Box({0.13f, 0.13f, 2}).Turned(-35, 0, 0);
  return girder.Around(3, kY).At(0, 0.52f, 0).In(kRust).Mottled(0x33302e, vec3(0.5f));
}

Shape SleeperStack() {
  Shape stack;
  for (int layer = 0; layer < 4; ++layer) {
    const Shape row =
        Box({2.3f, 0.16f, 0.27f}).Repeated(layer == 3 ? 2 : 3, kZ * 0.8f).At(0, 0, -0.8f);
    stack += row.Turned(0, float(layer) * 90 + 5 * Jitter(layer), 0)
                 .At(0, 0.08f + 0.16f * float(layer), 0);
  }
  return stack.In(kTarred).Mottled(0x77695a, vec3(0.6f));
}

Shape Drum(uint32_t paint) {
  // The points at 0.3 and 0.6 are hoops that stand out by 0.02. From the rim at 0.9 the outline
  // falls to 0.87 in the middle, which sinks the lid.
  return Lathe({{0, 0.29f},
                {0.28f, 0.29f},
                {0.3f, 0.31f},
                {0.32f, 0.29f},
                {0.58f, 0.29f},
                {0.6f, 0.31f},
                {0.62f, 0.29f},
                {0.9f, 0.29f},
                {0.87f, 0}},
               {.sides = 8})
      .In(Paint(paint))
      .Mottled(kRust.colour, vec3(0.35f), 0.8f);
}

Shape PackingCase(vec3 size, uint32_t wood) {
  // The battens are 0.04 larger than the case, so they stand 0.02 proud of each face they cross.
  const Shape battens =
      Box({0.09f, size.y + 0.04f, size.z + 0.04f}).At(size.x * 0.38f, 0, 0).Paired();
  return (Box(size).In(Timber(wood)) + battens.In(Timber(wood)).Shaded(0.72f)).At(0, size.y / 2, 0);
}

}  // namespace art::places
