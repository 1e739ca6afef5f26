/*
 * Builds each thrown or fired object by joining primitive shapes with +, giving the parts a finish
 * and returning one Shape. The functions share no state and don't call one another, so each can be
 * changed alone. Parts are modelled about their own origin and then moved, which makes the order
 * of Turned and At matter. Profiles given to Spindle run along z as pairs of position and radius,
 * while outlines given to Slab lie in z and y with the thickness along x.
 */
#include "art/props/missiles.h"

#include "art/props/ironwork.h"
#include "art/workshop/shapes/sculpted.h"

namespace art::props {

using namespace shapes;
using glm::vec3;

namespace {

constexpr uint32_t kBlood = 0x70100c;

}  // namespace

Shape ThrownSkull() {
  using sculpt::Egg;
  constexpr sculpt::Paint kBone{engine::Rgb(0xe4d8b4), 0.2f, 0.1f, 0.7f};
  // Kept as a form of its own because it is used twice: to cut the sockets and nose, and, grown by
  // 0.008, to darken the bone just round them.
  const sculpt::Form hollows = sculpt::Ball({0.055f, -0.005f, 0.135f}, 0.042f).Paired() |
                               Egg({0, -0.058f, 0.15f}, {0.018f, 0.03f, 0.04f});
  sculpt::Clay skull(kBone, {700, 0.006f});
  skull.Add(Egg({0, 0.04f, -0.01f}, {0.125f, 0.12f, 0.155f}))
      .Add(Egg({0, -0.06f, 0.075f}, {0.07f, 0.06f, 0.07f}), 0.04f)
      .Add(Egg({0.08f, -0.045f, 0.085f}, {0.03f, 0.022f, 0.04f}).Paired(), 0.02f)
      .Add(sculpt::Limb({{{0.085f, -0.06f, 0}, 0.018f},
                         {{0.07f, -0.14f, 0.02f}, 0.02f},
                         {{0.02f, -0.175f, 0.11f}, 0.022f}})
               .Paired(),
           0.02f)
      .Cut(hollows, 0.012f)
      .Stain({[=](vec3 p) { return hollows(p) - 0.008f; }}, kBone.Shaded(0.05f), 0.008f);
  Shape teeth;
  // Six teeth, at -50 to 50 degrees. Each is pushed out 0.055 before it is turned, so they stand
  // on an arc; the last At carries the arc to the jaw.
  for (float angle = -50; angle <= 50; angle += 20) {
    teeth +=
        Box({0.016f, 0.026f, 0.012f}).At(0, 0, 0.055f).Turned(0, angle, 0).At(0, -0.117f, 0.072f);
  }
  return Sculpted(skull).Mottled(kBlood, vec3(0.12f), 0.5f) +
         (teeth + teeth.At(0, -0.034f, -0.006f)).In(Matte(0xf0e8cc)) +
         Ball(vec3(0.012f), 6).At(0.05f, -0.005f, 0.102f).Paired().In(Glowing(0xa8ff50));
}

Shape ThrownBrick() {
  // A lump of wall, broken off in steps.
  Shape lump;
  for (int course = 0; course < 3; ++course) {
    for (int i = 0; i < 3 - course; ++i) {
      // Courses hold 3, 2 and 1 bricks, each shifted half a brick: x is -0.16, 0, 0.16, then
      // -0.08, 0.08, then 0.
      const vec3 at(0.08f * static_cast<float>(2 * i + course - 2),
                    0.075f * static_cast<float>(course - 1), 0);
      const Shape brick = Box({0.154f, 0.064f, 0.16f}, 0.008f)
                              .In(Timber(0xac5638))
                              .Shaded(1 + 0.2f * Jitter(3 * course + i));
      // The mortar reaches 0.045 below the brick's middle, enough to bridge the 0.011 gap between
      // courses and enter the brick beneath by 0.002.
      lump += (brick.Turned(0, 5 * Jitter(i - course), 0) +
               Box({0.13f, 0.03f, 0.135f}).At(0, -0.03f, 0).In(Matte(0xbab2a0)))
                  .At(at);
    }
  }
  return lump.Dented(0.005f, 0.1f);
}

Shape ThrownAxe() {
  const Shape haft =
      Tube({{0, -0.32f, -0.03f}, {0, -0.15f, 0.01f}, {0, 0.05f, -0.01f}, {0, 0.26f, 0}}, 0.022f,
           {.round = 0.1f});
  // The bend thins the slab toward the cutting edge. Behind z = 0.02 the factor is held at 1; at z
  // = 0.21 it is 0.092, leaving about 5 mm of the 55. The blood likewise grows from z = 0.08 to
  // 0.91 at the edge.
  const Shape head =
      Slab({{-0.06f, 0.14f},
            {0.06f, 0.13f},
            {0.17f, 0.05f},
            {0.21f, 0.17f, 0.06f},
            {0.19f, 0.28f},
            {0.06f, 0.23f},
            {-0.06f, 0.23f}},
           0.055f, 0.008f)
          .Bent([](vec3 p) { return vec3(p.x * std::min(1.f, 1.1f - 4.8f * p.z), p.y, p.z); });
  return haft.In(Timber(0xb08048)) + head.In(kSteel).Stained(kBlood, [](const Vertex& vertex) {
    return (vertex.at.z - 0.08f) * 7;
  });
}

Shape ThrownWheel() {
  return SpokedWheel(0.42f, 8, kSignalRed).Mottled(kRust.colour, vec3(0.2f), 0.7f) +
         Spindle({{-0.07f, 0.34f}, {-0.075f, 0.46f}}, {.sides = 14}).In(kRust) +
         Rod(kZ * -0.35f, kZ * 0.14f, 0.05f).In(kIron);
}

Shape Grenade() {
  Shape segments;
  for (float row = -2; row <= 2; ++row) {
    // Rows follow the egg shape: out is 0.036 in the middle row and 0.0248 at the ends. The width
    // shrinks with it, as eight segments have only 0.785 of out apiece.
    const float out = 0.036f - 0.0028f * row * row;
    segments += Box({out * 0.72f, 0.018f, 0.014f}, 0.004f)
                    .Turned(-row * 14, 0, 0)
                    .At(0, row * 0.019f, out)
                    .Around(8, kY);
  }
  // The path stays at x = 0, so scaling x by 3 flattens the wire into a strap without moving it.
  const Shape lever =
      Tube({{0, 0.078f, -0.008f}, {0, 0.076f, 0.022f}, {0, 0.03f, 0.05f}, {0, -0.025f, 0.05f}},
           0.003f, {.sides = 4})
          .Scaled({3, 1, 1});
  return (segments + Ball({0.036f, 0.056f, 0.036f}, 8)).In(Paint(0x5c6a34)) +
         (lever + Rod(kY * 0.045f, kY * 0.076f, 0.013f)).In(kSteel);
}

Shape Rocket() {
  const Shape warhead = Spindle({{-0.3f, 0.018f},
                                 {-0.05f, 0.018f},
                                 {0.03f, 0.05f},
                                 {0.09f, 0.05f},
                                 {0.21f, 0.013f},
                                 {0.25f, 0}})
                            .In(Paint(0x626a3a));
  // One millimetre proud of the 0.05 body, so that the two surfaces don't coincide.
  const Shape band = Spindle({{0.05f, 0.051f}, {0.07f, 0.051f}}).In(kSignalRed);
  const Shape fins =
      Slab({{-0.32f, 0.075f}, {-0.27f, 0.075f}, {-0.18f, 0.015f}, {-0.3f, 0.015f}}, 0.004f)
          .Around(4, kZ)
          .In(kIron);
  // Starts at the tail's own radius, 0.018. The orange sets in behind z = -0.32 and deepens toward
  // the tip.
  const Shape flame =
      Spindle({{-0.62f, 0}, {-0.38f, 0.04f}, {-0.3f, 0.018f}}, {.sides = 8})
          .In(Glowing(0xfff0a0))
          .Stained(0xff5a10, [](const Vertex& vertex) { return (-0.32f - vertex.at.z) * 5; });
  return warhead + band + fins + flame;
}

}  // namespace art::props
