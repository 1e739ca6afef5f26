/*
 * Builds four heavy guns as Gun values, in centimetres, with the muzzle toward +z and y up. A
 * function first sets the points, holds and carry, since PistolGrip and Handle read the holds, and
 * then assembles the static `body`. Last come `action` and `feed`, which Held hangs on bones of
 * their own, so a part that has to move must stay out of `body`. Finishes nest: the code counts on
 * a part's own finish surviving the In around it.
 */
#include "art/arsenal/catalogue.h"
#include "art/arsenal/fittings.h"

namespace art::arsenal {

using namespace shapes;
using glm::vec3;

namespace {

constexpr Finish kArc = Glowing(0x6fe4ff);

/// A dial that faces the player.
Shape Gauge(float radius) {
  // The dial is drawn at radius 1 and scaled at the end, so its proportions hold at any size.
  // Decals start out facing +z, and the final half turn about y points them back at the player.
  const Shape needle =
      Decal({{-0.08f, -0.2f}, {0.08f, -0.2f}, {0, 0.8f}}).Turned(0, 0, 35).In(Paint(0xc02010));
  const Shape marks = Decal(Oblong(0.06f, 0.2f)).At(0, 0.75f, 0).Around(10, kZ).In(kHollow);
  // Needle and marks float 0.03 of the radius off the face; in the same plane they would flicker.
  // At Coil's radius of 1.9 the gap is 0.057 cm.
  const Shape face =
      Decal(Circle(1)).In(Glowing(0xf0e2b0, 0.6f)) + (needle + marks).At(0, 0, 0.03f);
  return (face + (Ring(1, 0.13f) + Round(-0.8f, -0.02f, 1.05f)).In(kBrass))
      .Scaled(radius)
      .Turned(0, 180, 0);
}

// Profile points pair a height with a radius: the brass foot is 0.9 high, and the glowing part
// goes on to 3.9. The stain's weight follows the height, with 0 at y = 2, 0.3 at 2.6 and 0.95 at
// the tip. It reads the valve's own coordinates, so it has to be applied before the copies are
// moved into place.
Shape Valve() {
  return Lathe({{0, 1}, {0.9f, 1}, {0.9f, 0}}, {.sides = 8}).In(kBrass) +
         Lathe({{0.9f, 0.75f}, {2.6f, 0.95f}, {3.5f, 0.6f}, {3.9f, 0}}, {.sides = 8})
             .In(Glowing(0xffa030))
             .Stained(0x5a4a48, [](const Vertex& vertex) { return (vertex.at.y - 2) / 2; });
}

}  // namespace

Gun Coil() {
  Gun gun{.muzzle = {0, 0, 55},
          .right = {.at = {0, -8, -1}, .rake = 16},
          .left = {Grip::Fist, {0, -8.6f, 27}, 8},
          .kick = 0.9f,
          .carry = {22, -12, 64}};
  // Slab points are (z, y) pairs and the width is the full one, so 5 puts the flanks at x = -2.5
  // and 2.5. OnFlanks takes the same width; change one and the details sink in or float.
  const Shape cabinet =
      Slab({{-7, -4.2f}, {19, -4.2f}, {21, -2}, {21, 2.6f}, {-2, 2.6f}, {-7, 0.6f}}, 5, 0.6f) +
      OnFlanks(Slot(0.6f, 3).Repeated(4, kX * 1.1f), 5, -2.5f, -1.2f) +
      OnFlanks(Decal({{0.5f, 1.6f},
                      {-0.9f, -0.2f},
                      {-0.1f, -0.2f},
                      {-0.5f, -1.6f},
                      {0.9f, 0.3f},
                      {0.1f, 0.3f}})
                   .In(Paint(0xf0c020)),
               5, 3.8f, -1);
  const Shape winding = Fins(0, 4.4f, 4, 2.3f, 2.7f).In(kCopper) +
                        Round(-0.5f, 0, 3.1f).In(kBlackened) +
                        Round(4.4f, 4.9f, 3.1f).In(kBlackened);
  // One winding runs from z = -0.5 to 4.9. Three copies, 8 apart and moved to 24, cover 23.5 to
  // 44.9 and so stay on the core, which ends at 50.
  const Shape core =
      Round(21, 50, 1.7f, 0, 8).In(kArc) + winding.Repeated(3, kZ * 8.f).At(0, 0, 24);
  // Modelled once above the axis and then turned about z into three, 120 degrees apart. The tips
  // end at z = 55, level with the muzzle point.
  const Shape prong =
      Tube({{0, 3.3f, 21}, {0, 3.4f, 48}, {0, 3.8f, 51}, {0, 1.8f, 55}}, 0.3f, {.sides = 5})
          .In(kSteel) +
      Ball(vec3(0.6f), 6).At(0, 1.8f, 55).In(kArc);
  const Shape cable = Tube({{-2.4f, 1, 17}, {-5.5f, 0, 21}, {-4.5f, -4, 29}, {-2.4f, -1.4f, 34}},
                           0.36f, {.sides = 5, .round = 4});
  const Shape frame =
      Tube({{0, 0, -6}, {0, -1, -27}, {0, -11, -28}, {0, -3.4f, -6}}, 0.7f, {.round = 2.5f}) +
      Block({-1, -4.4f, 19}, {1, -3, 31}, 0.3f);
  gun.body =
      cabinet.In(Paint(0x38585a)) + core + prong.Around(3, kZ) + cable.In(Paint(0xa82818)) +
      Valve().Repeated(3, kZ * 3.2f).At(0.6f, 2.6f, 10) +
      Gauge(1.9f).Turned(14, 18, 0).At(-0.8f, 4, 2.4f) +
      (frame + PistolGrip(gun.right, kBakelite) + Handle(gun.left).In(kBakelite)).In(kBlackened);
  // The pivot lies 23 behind this part. A plain shift doesn't mind, but a turn added here would
  // swing the part around that far point.
  gun.action = {Spindle({{47, 0}, {47, 1.9f}, {49.5f, 2.6f}, {50, 2.2f}, {53, 0.4f}, {53, 0}},
                        {.bevel = 0.2f})
                    .In(kBrass),
                {-3, 0, 24},
                {0, 0, -1.6f}};
  // Built around its own centre, so one collar mirrored along z caps both ends. At x = -3.4 it
  // spans -5.15 to -1.65 and sits 0.85 deep in the flank. The gun is carried at +x from the eye,
  // which leaves this flank in view.
  const Shape cell = Round(-3, 3, 1.4f, 0, 8).In(kArc) +
                     Collar(3, 4.6f, 1.75f, 0, 8).Paired(kZ).In(kBrass) +
                     Round(-3, 3, 0.22f, 1.5f, 4).Around(4, kZ).In(kBlackened);
  gun.feed = {cell.At(-3.4f, -1.4f, 12), {-4.4f, -1.8f, 12}, {-6, 0, 0}};
  return gun;
}

Gun Doorknocker() {
  Gun gun{.mechanism = Mechanism::Rocket,
          .muzzle = {0, 0, 42},
          .right = {.at = {0, -7.8f, 4}, .rake = 12},
          .left = {Grip::Fist, {0, -7.6f, 25}, 4},
          .kick = 3.4f,
          .carry = {24, -12, 62}};
  // Spindle points pair z with a radius. The profile starts on the axis at -50, runs back to the
  // rim at -54 and then forward outside, which leaves a funnel 4 deep at the rear.
  const Shape tube = Spindle(
      {{-50, 0}, {-54, 4.2f}, {-54, 4.6f}, {-42, 2.5f}, {36, 2.5f}, {36, 3}, {39, 3}, {39, 0}},
      {.sides = 14, .bevel = 0.25f});
  const Shape sleeve =
      Spindle({{-22, 2.5f}, {-20, 3.5f}, {-8, 3.6f}, {1, 3.5f}, {3, 2.5f}}, {.sides = 14});
  const Shape bands = Collar(-17, -15.8f, 3.7f, 0, 14).Repeated(2, kZ * 15.f) +
                      Collar(23, 27, 2.8f, 0, 14) + Block({-1.3f, -4.2f, 1}, {1.3f, -2, 13}, 0.3f);
  // Laid out on its own axis and then moved as one piece. The eyepiece decal faces the player at z
  // = 2.55, just nearer than the rim at 2.6.
  const Shape scope =
      Spindle({{3, 0},
               {2.6f, 1.2f},
               {2.6f, 1.55f},
               {5, 1.1f},
               {12, 1.1f},
               {13, 1.5f},
               {15, 1.5f},
               {15, 0}},
              {.sides = 10, .bevel = 0.15f}) +
      Decal(Circle(1.1f, 10)).Turned(0, 180, 0).At(0, 0, 2.55f).In(Glowing(0x4fa890, 0.6f)) +
      Rod({0, 0, 8.5f}, {0, 2, 8.5f}, 0.7f).In(kBrass) +
      Beam({0, 0, 8.5f}, {2.6f, -2, 8.5f}, {3.4f, 1.2f}, 0.2f);
  // A radius of 2.54 keeps the paint just clear of the tube's 2.5.
  const Shape stripes = Spindle({{17, 2.54f}, {18.2f, 2.54f}}, {.sides = 14})
                            .Repeated(2, kZ * 2.2f)
                            .In(Paint(0xd8b030));
  gun.body = tube.In(Paint(0x434c34)) + Wooden(sleeve, kBirch) + stripes +
             (bands + scope.At(-3.9f, 3, 3) + HoodedSight(33, 2.4f, 3) +
              PistolGrip(gun.right, kBakelite) + Handle(gun.left).In(kBakelite))
                 .In(kBlackened);
  const Shape warhead = Spindle({{30, 0},
                                 {30, 1.8f},
                                 {41, 1.8f},
                                 {48, 4.7f},
                                 {48.5f, 5},
                                 {54, 5},
                                 {54, 4.7f},
                                 {66, 1.3f}},
                                {.sides = 14, .bevel = 0.2f})
                            .In(Paint(0x626a3a)) +
                        Spindle({{50, 5.05f}, {52, 5.05f}}, {.sides = 14}).In(Paint(0xb02818)) +
                        Spindle({{66, 1.3f}, {69, 1}, {70, 0}}, {.sides = 8}).In(kSteel);
  // The belly, of radius 5, can't pass through a tube of radius 2.5, so the last vector points
  // forward.
  gun.feed = {warhead, {-1, -1, 43}, {0, 0, 12}};
  return gun;
}

Gun Samovar() {
  Gun gun{.muzzle = {0, 0, 78},
          .eject = {0, -1, 14},
          .right = {.at = {0, -7.6f, -2}, .rake = 18},
          .left = {Grip::Cradle, {0, -0.8f, 33}},
          .kick = 1.5f,
          .carry = {25, -16, 68}};
  const Shape receiver = Slab({{-7, -3.8f}, {28, -3.2f}, {28, 2}, {-3, 2}, {-7, 0.6f}}, 4, 0.5f) +
                         Round(-16, -6, 1.2f, -0.4f) + OnFlanks(Slot(13, 0.8f), 4, 9, -1.8f) +
                         OnFlanks(Screw(0.6f), 4, -4, -2) + PeepSight(-0.5f, 3) +
                         Block({-1.3f, 1.5f, -2.6f}, {1.3f, 3, 3}, 0.25f);
  // Six vents around, repeated four times 6.6 apart, run from z = 31 to 55.8, inside the jacket's
  // 28 to 58. The horn's profile turns back from its rim at 78 to the axis at 72, so the mouth is
  // hollow.
  const Shape jacket =
      Collar(28, 58, 2.1f) +
      Vent(31, 36, 2.1f, 28).Around(6, kZ).Turned(0, 0, 30).Repeated(4, kZ * 6.6f) +
      Round(28, 60, 0.8f, -3, 8) + HoodedSight(56, 2, 3.6f) + Round(58, 71, 1) +
      Spindle({{69, 1}, {69, 1.4f}, {71, 1.4f}, {78, 2.5f}, {78, 2.2f}, {72, 0}}, {.bevel = 0.15f});
  const Shape leg =
      Tube({{1.2f, -2, 53}, {4, -16, 58}}, 0.45f) + Box({2, 0.4f, 3}, 0.12f).At(4, -16, 58);
  gun.body = (receiver + jacket + leg.Paired() + Collar(52, 54, 2.5f) +
              PistolGrip(gun.right, Timber(kCherry, 0.3f)) +
              Butt({-7, -4, -0.6f, 3.6f}, 26, 1.5f, kCherry))
                 .In(kBlued);
  // The slot on the flank spans z = 2.5 to 15.5. A shift of 9 back takes the handle from 14 to 5,
  // still inside it.
  gun.action = {BoltHandle({-1.9f, -1.8f, 14}, 3), {-4, -1.8f, 14}, {0, 0, -9}};
  // The pan's underside is at height 0, and placing it at y = 2.1 leaves 0.1 above the receiver's
  // top at 2.
  const Shape pan =
      Lathe({{0, 0}, {0, 12}, {1.7f, 12}, {2, 11}, {1.8f, 10.4f}, {2, 4}, {2.6f, 3.4f}, {2.6f, 0}},
            {.sides = 24, .bevel = 0.3f});
  const Shape ribs = Box({0.9f, 0.6f, 5.6f}, 0.28f).At(0, 2, 7.2f).Around(6, kY);
  const Shape hub = Lathe({{2.6f, 1.7f}, {3.3f, 1.5f}, {3.3f, 0}}, {.sides = 8}).In(kBrass);
  gun.feed = {((pan + ribs).In(Paint(0x485036)) + hub).At(0, 2.1f, 17), {-14, 3, 15}, {-13, 6, 0}};
  return gun;
}

Gun Carousel() {
  Gun gun{.mechanism = Mechanism::Rotor,
          .muzzle = {0, 0, 62},
          .eject = {2, 0, 8},
          .right = {.at = {0, -9.6f, -3}, .rake = 14},
          .left = {Grip::Fist, {0, -10.5f, 22}, 6},
          .kick = 0.7f,
          .carry = {24.5f, -14.5f, 70}};
  const Shape housing =
      Spindle({{-8, 0}, {-8, 3}, {-5, 5.2f}, {18, 5.2f}, {18, 0}}, {.sides = 16, .bevel = 0.3f})
          .In(Paint(0x82221a)) +
      (Collar(-4, -2.4f, 5.5f, 0, 16) + Collar(17, 20, 5.6f, 0, 16) + Collar(-10, -8, 1.8f))
          .In(kBrass) +
      Screw(0.45f).Facing(kY).At(0, 5.55f, 18.5f).Around(8, kZ) +
      Decal(Star(5, 1.5f, 0.6f)).Facing(kY).At(0, 5.25f, 1).Around(8, kZ).In(Paint(0xf0e0b0));
  const Shape bail =
      Tube({{0, 5, -3}, {0, 8.6f, -1}, {0, 8.6f, 15}, {0, 5, 18}}, 0.5f, {.round = 2}) +
      Wooden(Collar(2, 12, 1.1f, 8.6f, 8), kBirch);
  const Shape keel = Block({-1.4f, -6.4f, -6}, {1.4f, -4.6f, 26}, 0.3f) +
                     Block({-7, -1.2f, 5.5f}, {-4, 2, 14.5f}, 0.4f);
  gun.body =
      housing + (bail + keel + PistolGrip(gun.right, kBakelite) + Handle(gun.left).In(kBakelite))
                    .In(kBlackened);
  // The dark decal sits 0.03 in front of the barrel's end at 61, so it reads as a bore without
  // cutting a hole.
  const Shape barrels =
      Round(18, 61, 0.95f, 3.1f, 8) + Decal(Circle(0.6f, 6)).At(0, 3.1f, 61.03f).In(kHollow);
  const Shape clamps = Collar(33, 34.4f, 4.5f).Repeated(2, kZ * 22.f).In(kBrass) +
                       Round(18, 56, 1.2f, 0, 6).In(kBlackened);
  // The barrels stand 60 degrees apart, so a turn of 120 moves them on by two places and ends on a
  // pose that looks like the first. The pivot has to stay on the axis x = y = 0, or the cluster
  // would wobble.
  gun.action = {
      barrels.Around(6, kZ).In(Metal(0x606874, 0.8f)) + clamps, {0, 0, 30}, {0, 0, 0}, {0, 0, 120}};

  Shape belt;
  // Nine links. The angle grows by 0.42 on a radius of 3, a spacing of 1.26, and stops at 1.5 just
  // before link 4. From there the links hang straight, 1.3 apart, so the spacing hardly changes.
  // Link 0 is at (-7, 0.4), by the block on the housing's side; link 8 is at y = -8.1, where its
  // case dips into the lid at -8.4.
  for (float link = 0; link < 9; ++link) {
    const float angle = std::min(link * 0.42f, 1.5f);
    const vec3 at(-7 - 3 * std::sin(angle),
                  -2.6f + 3 * std::cos(angle) - std::max(0.f, link - 3.6f) * 1.3f, 6.4f);
    belt += (Cartridge(7.4f, 0.58f) + Round(1.6f, 3.2f, 0.72f, 0, 6).In(kBlackened)).At(at);
  }
  const Shape tin = Block({-12, -17, 5}, {-3, -8.8f, 15}, 0.4f) +
                    Block({-12.3f, -10, 4.7f}, {-2.7f, -8.4f, 15.3f}, 0.3f);
  const Shape box = tin.In(Paint(0x485036)) +
                    Stamp(3).Scaled(2.2f).Shaded(1.5f).Facing(-kX).At(-12.05f, -13, 10) +
                    Box({2.6f, 3.4f, 0.8f}, 0.2f).At(-7.5f, -10.6f, 4.6f).In(kSteel);
  // Belt and box share one shape, and so one bone: they leave the gun together.
  gun.feed = {belt + box, {-9, -15, 10}, {-5, -3, 0}};
  return gun;
}

}  // namespace art::arsenal
