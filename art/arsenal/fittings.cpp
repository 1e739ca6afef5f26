/*
 * Builds the parts that guns share and returns each as a Shape by value, keeping no state between
 * calls. Most start as an outline, a profile or a row of sections near the origin, are then
 * turned, and are moved into place last; with those steps swapped, the turn would swing the part
 * off its spot. Larger pieces are sums of smaller ones, as PistolGrip is of Handle, OnFlanks and
 * Trigger. Sections run along z, so upright parts such as Handle and BoxMagazine are laid out flat
 * and then stood up.
 */
#include "art/arsenal/fittings.h"

#include "art/workshop/shapes/hull.h"

namespace art::arsenal {

using namespace shapes;
using glm::vec3;

Shape Wooden(const Shape& shape, uint32_t colour) {
  return shape.In({colour, 0.5f, 0, 0.3f, 0.45f, 0xd29a5c})
      .Mottled(0x2c1409, {0.8f, 0.5f, 26}, 0.7f)
      .Mottled(0xd08c48, {2.3f, 1.3f, 11}, 0.16f);
}

// The turn points the detail's +z toward -x and its x along the gun. The extra 0.03 holds painted
// details just clear of the surface: with a width of 3.05 the detail lies at x = -1.555, before
// Paired adds the other flank.
Shape OnFlanks(const Shape& detail, float width, float z, float y) {
  return detail.Turned(0, -90, 0).At(-width / 2 - 0.03f, y, z).Paired();
}

Shape Screw(float radius) { return Rivet(radius).Scaled({1, 1, 0.6f}).In(kSteel); }

Shape Slot(float length, float height) {
  // The corners are cut by 0.6 of the half height. A slot of 4 by 1 has u = 2, v = 0.5 and end =
  // 1.7, so a corner runs from (1.7, 0.5) to (2, 0.2). A length under 0.6 of the height makes
  // `end` negative and the outline cross itself.
  const float u = length / 2, v = height / 2, end = u - 0.6f * v;
  const Outline outline = {{-end, -v}, {end, -v}, {u, -0.4f * v}, {u, 0.4f * v},
                           {end, v},   {-end, v}, {-u, 0.4f * v}, {-u, -0.4f * v}};
  return Decal(outline).In(kHollow);
}

Shape Stamp(float length) {
  constexpr float kPitch = 0.42f;
  Shape letters;
  for (int i = 0; kPitch * static_cast<float>(i) < length; ++i) {
    // The gaps part the strokes into words: a length of 2 gives i = 0 to 4 and leaves out 3, so
    // four strokes are drawn.
    if (i % 5 == 3) continue;
    const Shape stroke = Decal(Oblong(0.2f + 0.08f * Jitter(i), 0.42f));
    letters += stroke.Turned(0, 0, 14 * Jitter(i + 7))
                   .At(kPitch * static_cast<float>(i) - length / 2, 0, 0);
  }
  return letters.In(Matte(0x8a8c88));
}

Shape Serrations(int count, float height) {
  constexpr float kPitch = 0.45f;
  const vec3 up = kY * height / 2.f, crest(0, 0, 0.13f), side = kX * kPitch * 0.4f;
  // Only the two sloping faces are made, with no back or ends, so a ridge has to lie on a surface.
  // Each is 0.36 wide in a pitch of 0.45, which leaves 0.09 flat between neighbours.
  Hull ridge;
  ridge.Quad(-side - up, crest - up, crest + up, -side + up, true);
  ridge.Quad(crest - up, side - up, side + up, crest + up);
  return ridge.Smoothed(10).Repeated(count, kX * kPitch);
}

Shape Round(float from, float to, float radius, float y, int sides) {
  return Rod({0, y, from}, {0, y, to}, radius, {.sides = sides});
}

Shape Collar(float from, float to, float radius, float y, int sides) {
  return Rod({0, y, from}, {0, y, to}, radius, {.sides = sides, .bevel = 0.18f});
}

Shape Barrel(float from, float to, float radius) {
  // Nothing is bored out: the opening is a dark disc 0.03 in front of the closed end.
  return Round(from, to, radius, 0, 10) +
         Decal(Circle(radius * 0.6f, 8)).At(0, 0, to + 0.03f).In(kHollow);
}

Shape Housing(float from, float to, float bottom, float top, float width) {
  const float u = width / 2;
  // The third number rounds a top corner. It stays below the half width so that the two roundings
  // do not meet: a width of 4 gives 1.8 on each side and leaves a flat strip of 0.4.
  return Prism({{-u, bottom}, {u, bottom}, {u, top, 0.9f * u}, {-u, top, 0.9f * u}}, from, to,
               0.2f);
}

Shape Vent(float from, float to, float radius, float arc) {
  return Spindle({{from, radius + 0.05f}, {to, radius + 0.05f}}, {.sides = 2, .arc = arc})
      .In(kHollow);
}

Shape Fins(float from, float to, int count, float inner, float outer) {
  // One fin fills the whole pitch, so neighbours meet at `inner`. From 10 to 16 with 6 fins the
  // pitch is 1, and a fin is at full height from 0.3 to 0.6 of it. `count` divides, so it must not
  // be 0.
  const float pitch = (to - from) / static_cast<float>(count);
  const Shape fin = Spindle(
      {{0, inner}, {pitch * 0.3f, outer}, {pitch * 0.6f, outer}, {pitch, inner}}, {.sides = 10});
  return fin.Repeated(count, kZ * pitch).At(0, 0, from);
}

Shape BladeSight(float z, float y, float height) {
  return Slab({{-0.9f, -0.2f}, {-0.4f, height}, {0.3f, height}, {0.9f, -0.2f}}, 0.35f, 0.08f)
      .At(0, y, z);
}

Shape HoodedSight(float z, float y, float height) {
  const Shape hood =
      Spindle({{-0.6f, 0.95f}, {-0.6f, 1.15f}, {0.6f, 1.15f}, {0.6f, 0.95f}, {-0.6f, 0.95f}},
              {.sides = 10});
  // The base ends 1 below the middle of the hood, inside the hood's wall, which lies between 0.95
  // and 1.15; that joins the two. `height` has to be over 0.6, or the top of the base sinks below
  // its foot.
  const Shape base =
      Slab({{-1.6f, -0.4f}, {-0.6f, height - 1}, {0.7f, height - 1}, {1, -0.4f}}, 1.1f, 0.15f);
  return (base + (hood + Block({-0.12f, -1, -0.12f}, {0.12f, 0.2f, 0.12f})).At(0, height, 0))
      .At(0, y, z);
}

Shape NotchSight(float z, float y) {
  const Outline leaf = {{-0.9f, -0.3f}, {0.9f, -0.3f},  {0.8f, 0.7f},   {0.25f, 0.7f},
                        {0.2f, 0.25f},  {-0.2f, 0.25f}, {-0.25f, 0.7f}, {-0.8f, 0.7f}};
  return Prism(leaf, -0.3f, 0.3f, 0.07f).At(0, y, z);
}

Shape PeepSight(float z, float y) {
  const Shape ear = Slab({{-1.8f, -0.3f}, {-1.2f, 2.1f}, {0.2f, 2.1f}, {2.2f, -0.3f}}, 0.3f, 0.08f);
  return (ear.At(1.1f, 0, 0).Paired() + Ring(0.5f, 0.2f, 8).At(0, 1.3f, -0.5f) +
          Block({-1, -0.2f, -1.2f}, {1, 0.7f, 0.4f}))
      .At(0, y, z);
}

Shape LadderSight(float z, float y) {
  const Shape ramp = Slab({{-1, -0.6f}, {-0.6f, 0.7f}, {5, 1.3f}, {6, -0.6f}}, 1.8f, 0.15f);
  const Shape slider = Box({2.5f, 0.6f, 0.9f}, 0.15f).At(0, 1.1f, 1.6f).In(kSteel);
  return (ramp + slider + NotchSight(-0.4f, 0.9f)).At(0, y, z);
}

Shape Handle(const Hold& hold) {
  const Shape upright = Loft({{-5.8f, -1.9f, 2.2f, 2.3f},
                              {-5.4f, -2.4f, 2.5f, 3},
                              {-4, -2, 2.6f, 3.2f},
                              {-1, -2.2f, 2.4f, 3.2f},
                              {2, -2.1f, 1.8f, 2.9f},
                              {3.2f, -2.2f, 2, 2.6f},
                              {4.8f, -2.4f, 2.9f, 1.8f}},
                             0.45f);
  // At rake 0 this turn stands the loft up: the section at z = -5.8 becomes the foot, the one at
  // 4.8 the head, and the `bottom` of each section faces forward. More rake tips the head toward
  // +z.
  return upright.Turned(hold.rake - 90, 0, 0).At(hold.at);
}

Shape Trigger(const Hold& hold) {
  // The guard and blade are placed by hold.at alone and do not follow the rake. The forefinger of
  // Grip::Trigger in hands.cpp is posed to pass through this guard, so a change of size here needs
  // one there.
  const Shape guard = Tube({{0, 1, 2}, {0, 0.4f, 4}, {0, 0.5f, 8}, {0, 4.2f, 8}}, 0.2f,
                           {.sides = 4, .round = 1.6f});
  const Shape blade =
      Tube({{0, 4.2f, 4.8f}, {0, 2.4f, 4.2f}, {0, 1.2f, 5.2f}}, 0.2f, {.sides = 4, .round = 1});
  return (guard + blade.In(kSteel)).Scaled({1.9f, 1, 1}).At(hold.at);
}

Shape PistolGrip(const Hold& hold, const Finish& panels) {
  const Shape grooves = Serrations(11, 2.2f).Turned(0, 0, 90).In(panels).Shaded(0.8f);
  const Shape details = OnFlanks(grooves, 3.05f, -0.2f, -4.4f) + OnFlanks(Screw(), 2.95f, 0, 1.6f);
  // The details are already upright, so they turn by the rake alone, where Handle needs rake - 90.
  // Both then move by hold.at, which keeps the grooves and screws on the flanks at any rake.
  return Handle(hold).In(panels) + details.Turned(hold.rake, 0, 0).At(hold.at) + Trigger(hold);
}

Shape BoltHandle(vec3 root, float length) {
  const Outline knob = {{0, 0.35f},
                        {length - 1.1f, 0.35f},
                        {length - 0.9f, 0.7f},
                        {length - 0.2f, 0.7f},
                        {length, 0}};
  return Spindle(knob, {.sides = 8}).Facing(-kX).At(root).In(kSteel);
}

Shape Butt(Section front, float length, float drop, uint32_t wood) {
  const float end = front.z - length, top = front.top - drop;
  const Section heel{end, top - 11.5f, top, 4};
  // Sections go from the heel forward, in rising z. With front.z = -4, front.top = 2, length 30
  // and drop 4 they stand at z = -34, -25, -15.4, -11.2 and -4, with tops at -2, -1, -0.2, -0.6
  // and 2, so the stock dips just behind the action.
  const Shape stock =
      Loft({heel,
            {end + length * 0.3f, top - 9.6f, top + drop * 0.25f, 4.1f},
            {end + length * 0.62f, top - 6.4f, top + drop * 0.45f, 3.6f},
            {end + length * 0.76f, front.bottom - drop * 0.6f, front.top - drop * 0.65f, 3.2f},
            front},
           0.35f, 28);
  const Shape plate = Loft(
      {{end - 0.7f, top - 11.3f, top - 0.2f, 3.7f}, {end, top - 11.7f, top + 0.1f, 4.2f}}, 0.35f);
  const Shape swivel =
      Ring(1.1f, 0.2f, 8).Turned(0, 90, 0).At(0, top - 10.4f, end + length * 0.28f);
  return Wooden(stock, wood) + plate + swivel;
}

Shape BoxMagazine(MagazineSize size) {
  const auto [length, depth, width, curve] = size;
  // It is laid out along z, so that its length can be cut into steps to bend.
  auto strip = [&](float from, float to, float middle, float deep, float wide) {
    // Bending moves vertices only, so a curved box needs sections between its ends; a straight one
    // does not.
    const int steps = curve > 0 ? 5 : 1;
    std::vector<Section> sections;
    for (int i = 0; i <= steps; ++i) {
      sections.push_back({glm::mix(from, to, float(i) / float(steps)), middle - deep / 2,
                          middle + deep / 2, wide});
    }
    return Loft(sections, 0.82f, 8);
  };
  const Shape ribs =
      strip(length * 0.2f, length - 1, depth * 0.2f, depth * 0.15f, width + 0.4f).Paired(kY);
  const Shape foot = Box({width + 0.4f, depth + 0.4f, 0.6f}, 0.15f).At(0, 0, length);
  const Shape hanging = (strip(0, length, 0, depth, width) + ribs + foot).Turned(90, 0, 0);
  // A straight box has to leave here, as the radius below divides by `curve`.
  if (curve <= 0) return hanging;
  // The radius at which an arc as long as the box sweeps forward by about `curve`. Length 20 and
  // curve 4 give radius 50 and an angle of 0.4 at the foot, which lands at z = 3.95 and y = -19.5.
  // The top has angle 0 and stays put, so the box still hangs from the origin.
  const float radius = length * length / (2 * curve);
  return hanging.Bent([=](vec3 p) {
    const float angle = -p.y / radius, arm = radius - p.z;
    return vec3(p.x, -arm * std::sin(angle), radius - arm * std::cos(angle));
  });
}

Shape DrumMagazine(float radius, float thickness) {
  const float back = -thickness / 2;
  const Shape drum = Spindle({{back - 0.3f, 0},
                              {back - 0.3f, radius * 0.25f},
                              {back + 0.2f, radius * 0.32f},
                              {back + 0.2f, radius * 0.8f},
                              {back, radius * 0.85f},
                              {back, radius},
                              {-back, radius},
                              {-back, 0}},
                             {.sides = 20, .bevel = 0.3f});
  const Shape seam =
      Spindle({{-0.5f, radius}, {-0.2f, radius + 0.2f}, {0.1f, radius}}, {.sides = 20});
  const Shape key = Box({radius * 0.7f, 0.9f, 0.5f}, 0.15f).Turned(0, 0, 25).At(0, 0, back - 0.5f);
  // The screws are turned to face the player first, then set on the floor of the recess between
  // 0.32 and 0.8 of the radius, and only then copied round the axis.
  const Shape studs = Screw().Turned(0, 180, 0).At(0, radius * 0.58f, back + 0.2f).Around(8, kZ);
  return drum + seam + key.In(kSteel) + studs;
}

Shape Cartridge(float length, float radius) {
  const float neck = length * 0.68f;
  return Round(0, neck, radius, 0, 6).In(kBrass) +
         Spindle({{neck, radius * 0.8f}, {length * 0.88f, radius * 0.6f}, {length, 0}},
                 {.sides = 6})
             .In(kCopper);
}

Shape ShotShell() {
  return Round(1.2f, 6, 0.95f, 0, 8).In(Paint(0xb02418)) + Round(0, 1.2f, 1.03f, 0, 8).In(kBrass);
}

}  // namespace art::arsenal
