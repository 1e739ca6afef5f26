/*
 * Builds five automatic guns as Gun values, in centimetres along z. Burya and BuryaGold both start
 * from Jacketed, which leaves `feed` for them to fill in; the others build their parts from
 * scratch. Where the left hand holds the magazine, its hold and the pivot of `feed` are the same
 * point, so the two bones can move as one. Bolts, cranks and magazines stay out of `body`, because
 * Held gives them separate bones.
 */
#include "art/arsenal/catalogue.h"
#include "art/arsenal/fittings.h"

namespace art::arsenal {

using namespace shapes;

namespace {

/// The jacketed gun with a one-piece stock, still without a magazine.
Gun Jacketed(const Finish& metal, uint32_t wood) {
  Gun gun{.muzzle = {0, 0, 54},
          .eject = {0, 1, 15},
          .right = {.at = {0, -8.2f, -3.6f}, .rake = 26},
          .left = {Grip::Cradle, {0, -0.6f, 29}},
          .kick = 0.85f};
  // One row of slots serves both flanks and the top. They are centred on z = 28, 35.4 and 42.8.
  const Shape slots = Slot(5.2f, 1.25f).Repeated(3, kX * 7.4f);
  // On top the slots lie at y = 1.83, or 0.03 above the jacket, so the two surfaces don't
  // coincide.
  const Shape jacket = Slab({{22, -1.8f}, {51.5f, -1.8f}, {54.5f, 1.8f}, {22, 1.8f}}, 3.5f, 0.75f) +
                       OnFlanks(slots, 3.5f, 28, 0) + OnFlanks(Slot(2, 1.5f), 3.5f, 49.6f, 0) +
                       slots.Turned(-90, -90, 0).At(0, 1.83f, 28);
  const Shape receiver =
      Housing(-3, 23, -1.6f, 2.2f, 3.9f) + Housing(-4.6f, -3, -1.6f, 1.7f, 3.2f) +
      OnFlanks(Slot(12, 0.7f), 3.9f, 9, -0.3f) + OnFlanks(Screw(0.6f), 3.9f, 21, -0.5f) +
      OnFlanks(Stamp(3.4f), 3.9f, 0, -0.3f) + Block({-1.7f, -4, 11}, {1.7f, -1.5f, 22}, 0.3f) +
      Slot(4, 1.5f).Turned(-90, -90, 0).At(0, 2.23f, 16.5f);
  // The first station, at z = -5, has the same bottom, top and width as the front of the butt
  // below. Change both together, or a step shows in the stock.
  const Shape bed = Loft({{-5, -5.2f, -0.9f, 4.2f},
                          {2, -4.8f, -1, 4.9f},
                          {10, -4.8f, -1, 4.9f},
                          {12, -3.8f, -1, 4.5f}},
                         0.5f);
  // Trigger and Handle are added separately here, so that the trigger takes the metal and the grip
  // the wood.
  gun.body = (jacket + receiver + HoodedSight(47, 1.8f, 2) + PeepSight(5, 2.1f) +
              Trigger(gun.right) + Butt({-5, -5.2f, -0.9f, 4.2f}, 27, 3.4f, wood))
                 .In(metal) +
             Wooden(bed + Handle(gun.right), wood) + OnFlanks(Screw(0.5f), 4.8f, 7, -2.9f);
  // The flank slot spans z = 3 to 15, so a shift of 9 back leaves the handle at 5, still in the
  // slot.
  gun.action = {BoltHandle({-1.8f, -0.3f, 14}), {-3.5f, -0.3f, 14}, {0, 0, -9}};
  return gun;
}

}  // namespace

Gun Stovepipe() {
  Gun gun{.muzzle = {0, 0, 46},
          .eject = {0, 1, 15},
          .right = {.at = {0, -8.6f, -1}, .rake = 16},
          .left = {Grip::Fist, {0, -10.5f, 17}},
          .kick = 1.15f};
  // Spindle points pair z with a radius. The first lies on the axis and closes the rear end.
  const Shape pipe = Spindle({{-5, 0},
                              {-4.6f, 1.7f},
                              {-3.6f, 2.4f},
                              {22, 2.4f},
                              {22, 2.7f},
                              {25, 2.7f},
                              {25, 1.6f},
                              {27, 1.1f}},
                             {.sides = 14, .bevel = 0.25f});
  const Shape weld = Block({-0.15f, 2.2f, -3}, {0.15f, 2.6f, 9}, 0.1f);
  // With an arc of 130 degrees this wraps just part of the pipe. Its ends come down to 2.4, the
  // pipe's own radius, so that no gap shows underneath.
  const Shape cover = Spindle({{10.5f, 2.4f}, {10.7f, 2.65f}, {19.3f, 2.65f}, {19.5f, 2.4f}},
                              {.sides = 5, .arc = 130})
                          .In(kBlackened) +
                      Rod({-2.4f, 1.2f, 11}, {-2.4f, 1.2f, 19}, 0.3f).In(kSteel);
  const Shape lower =
      Slab({{-3.6f, -1}, {12.5f, -1}, {12.5f, -5.2f, 1.5f}, {-3, -4.8f}}, 3.1f, 0.4f) +
      Block({-1.6f, -7, 14.6f}, {1.6f, -1, 19.4f}, 0.3f) +
      OnFlanks(Screw(0.5f).Repeated(2, kX * 9.f), 3.1f, 0, -3.5f);
  // Half of the stock, mirrored below. The path ends at x = 0, where both halves join behind the
  // gun.
  const Shape wire = Tube({{2.5f, -1.4f, 9}, {2.5f, -1.4f, -22}, {1, -9.5f, -23}, {0, -9.8f, -23}},
                          0.36f, {.round = 2});
  const Shape star = Decal(Star(5, 1.15f, 0.45f)).In(Paint(0xe8e2cc));
  // The profile turns in at the rim and runs back to the axis at 42, which leaves a mouth 4 deep.
  const Shape hider = Spindle(
      {{40, 0.9f}, {40, 1.2f}, {41.5f, 1.2f}, {46, 1.9f}, {46, 1.6f}, {42, 0}}, {.bevel = 0.15f});
  gun.body = (pipe + weld + lower + PeepSight(-1.5f, 2.3f) + BladeSight(21, 2.4f, 1.5f) +
              PistolGrip(gun.right, Paint(0x3c4028)))
                 .In(Paint(0x535c3a)) +
             cover +
             (Round(26, 41, 0.95f) + hider + Fins(22.3f, 24.7f, 3, 2.7f, 2.9f)).In(kBlackened) +
             wire.Paired().In(kSteel) + OnFlanks(star, 3.1f, 4.5f, -3.4f);
  const Shape crank = Beam({-1.9f, -3.4f, 10}, {-2.9f, 0.4f, 7.5f}, {0.4f, 1}, 0.1f) +
                      BoltHandle({-2.6f, 0.4f, 7.5f}, 1.6f);
  // This action turns and doesn't shift. The pivot is at the crank's foot, about 4.5 from the
  // handle, so 40 degrees carry the handle through an arc of roughly 3.2 cm.
  gun.action = {crank.In(kBlackened), {-2, -3.4f, 10}, {0, 0, 0}, {-40, 0, 0}};
  gun.feed = {BoxMagazine({19, 3.9f, 2.4f}).At(0, -4, 17).In(kParkerised), gun.left.at};
  return gun;
}

Gun Fallhawk() {
  Gun gun{.muzzle = {0, 0, 54.5f},
          .eject = {0, 0.5f, 22},
          .right = {.at = {0, -8.2f, -2}, .rake = 20},
          .left = {Grip::Fist, {0, -11, 24}},
          .carry = {21, -10.5f, 61}};
  const Shape tube = Collar(-5.5f, 29, 1.95f) + Collar(-6, -3, 2.15f) +
                     Collar(29, 31.5f, 1.75f, 0, 8) + Collar(31.5f, 33, 1.3f) +
                     Vent(2, 17, 1.95f, 22).Turned(0, 0, 75) + Collar(20.5f, 27.5f, 2.15f) +
                     LadderSight(12, 1.7f);
  const Shape barrel =
      Barrel(33, 54, 0.85f) + Collar(51.5f, 53.6f, 1.1f) + HoodedSight(50, 0.7f, 2.6f) +
      Slab({{34, -0.6f}, {48, -0.6f}, {48, -3}, {46.6f, -3}, {46, -1.7f}, {34, -1.9f}}, 0.8f,
           0.15f);
  // The block is 3.2 wide and centred on z = 24, as is the magazine. The ribs use the same width,
  // so a wider well needs both numbers changed.
  const Shape well =
      Block({-1.6f, -7, 21.6f}, {1.6f, -1, 26.4f}, 0.3f) +
      OnFlanks(Box({3.6f, 0.4f, 0.3f}, 0.1f).Repeated(4, kY * -0.9f), 3.2f, 24, -3.2f) +
      OnFlanks(Screw(0.7f), 3.4f, 20.8f, -2.6f);
  const Shape furniture =
      Loft({{-5.6f, -4, -0.8f, 3.6f},
            {-4, -4.5f, -0.6f, 4.5f},
            {17, -4.2f, -0.6f, 4.5f},
            {20.6f, -3, -0.8f, 4}},
           0.5f) +
      OnFlanks(Box({13, 0.35f, 0.3f}, 0.1f).Repeated(3, kY * -0.75f), 4.35f, 10, -1.7f);
  // The two tubes share the point at z = -27, so the strut looks unbroken although the rear one is
  // slightly thinner and has its corners rounded.
  const Shape strut =
      Tube({{2.3f, -3, -4.4f}, {2, -3.6f, -27}}, 0.42f) +
      Tube({{2, -3.6f, -27}, {2.2f, -12, -28}, {0, -13.5f, -28}}, 0.4f, {.round = 1.5f}) +
      Rod({2, -3, -4.4f}, {2.9f, -3, -4.4f}, 1.1f, {.bevel = 0.2f});
  gun.body = (tube + barrel + well + strut.Paired() + PistolGrip(gun.right, kBakelite)).In(kBlued) +
             furniture.In(kBakelite);
  gun.action = {BoltHandle({-1.7f, 0.5f, 16}, 2.8f), {-3.6f, 0.5f, 16}, {0, 0, -11}};
  gun.feed = {BoxMagazine({22, 3.7f, 2.2f}).At(0, -4, 24).In(kBlackened), gun.left.at};
  return gun;
}

Gun Burya() {
  Gun gun = Jacketed(kBlued, kBirch);
  // The pivot is set below the magazine's mouth and slightly forward of it, where the hand goes.
  gun.feed = {BoxMagazine({20, 3.9f, 2.2f, 5}).At(0, -3, 16.5f).In(kBlackened), {0, -10, 17.2f}};
  // Replaces the cradling hold from Jacketed. It reads `feed.at`, so it has to come after the feed
  // is set.
  gun.left = {Grip::Fist, gun.feed.at, -12};
  return gun;
}

Gun BuryaGold() {
  Gun gun = Jacketed(kGold, kEbony);
  const Shape star = Prism(Star(5, 1.5f, 0.62f), 0, 0.25f, 0.1f).In(Metal(0xc01810, 0.9f));
  // The bed widens from 4.2 at z = -5 to 4.9 at z = 2, which makes it 4.85 at the star's 1.5. The
  // larger star goes on the butt and uses the width there.
  gun.body += OnFlanks(star, 4.85f, 1.5f, -2.8f) + OnFlanks(star.Scaled(1.7f), 4.1f, -24, -8.2f);
  const Shape drum =
      DrumMagazine(7.6f, 4.8f).In(kGold) + star.Scaled(1.5f).Turned(0, 180, 0).At(0, 0, -3);
  // The left hand keeps Jacketed's hold under the jacket, so this pivot is independent of it.
  gun.feed = {drum.At(0, -9.6f, 16.5f), {-3, -15, 16.5f}, {-2, -7, 0}};
  return gun;
}

Gun Bootlegger() {
  Gun gun{.muzzle = {0, 0, 55},
          .eject = {0, 0.5f, 14},
          .right = {.at = {0, -8.2f, -1.5f}, .rake = 22},
          .left = {Grip::Fist, {0, -7.2f, 31}, 18},
          .kick = 1.2f};
  // The stamp's width of 3.85 is the flank's 3.7 plus the brass plate's 0.15. That puts the
  // lettering on the plate instead of inside it.
  const Shape receiver =
      Slab({{-7, -1.8f}, {20, -1.8f}, {20, 1.6f}, {17, 2}, {-5.5f, 2}, {-7, 1}}, 3.7f, 0.45f) +
      Slab({{-7, -1.8f}, {10.5f, -1.8f}, {10.5f, -4.4f}, {-4, -4.4f}, {-7, -3.2f}}, 3.3f, 0.3f) +
      Slot(13, 0.7f).Turned(-90, -90, 0).At(0, 2.03f, 9) + PeepSight(-3, 2) +
      OnFlanks(Box({1.9f, 0.6f, 0.5f}, 0.15f).Repeated(2, kX * 3.4f).In(kSteel), 3.3f, 0.5f, -3) +
      OnFlanks(Box({6, 1.3f, 0.15f}, 0.06f).In(kBrass), 3.7f, 3, 0) +
      OnFlanks(Stamp(5).Shaded(0.3f), 3.85f, 3.1f, 0) + OnFlanks(Stamp(6), 3.7f, 13, 0.4f);
  // Scaling by 1.04 lifts the vents from radius 1.3 to 1.35, just off the collar. It also
  // stretches z, taking 51 to 53.04, and the shift of -2 brings them back to about 51.
  const Shape compensator =
      Collar(49, 54.8f, 1.3f) +
      Vent(51, 51.5f, 1.3f, 100).Scaled(1.04f).Repeated(3, kZ * 0.9f).At(0, 0, -2) +
      BladeSight(50, 1.2f, 1.3f);
  const Shape barrel = Fins(20, 36, 13, 0.95f, 1.6f) + Barrel(36, 55, 0.85f) +
                       Block({-0.8f, -2.6f, 20}, {0.8f, -1.7f, 35}, 0.2f);
  const Shape foreGrip =
      Handle(gun.left) +
      Loft({{26, -3, -2.2f, 2.4f}, {28, -4, -2, 3.2f}, {35, -4, -2, 3.2f}, {37, -2.8f, -2, 2.4f}});
  gun.body = (receiver + compensator + barrel + PistolGrip(gun.right, Timber(kWalnut, 0.35f)) +
              Butt({-6, -4.6f, -1.6f, 3.4f}, 27, 3.2f, kWalnut))
                 .In(Metal(0x30343e, 0.85f)) +
             Wooden(foreGrip, kWalnut);
  // The handle stands on top. The slot below it spans z = 2.5 to 15.5, and a shift of 10 back ends
  // at 4.
  gun.action = {
      (Ball({1, 0.8f, 1}, 8).At(0, 3, 14) + Rod({0, 1.5f, 14}, {0, 3, 14}, 0.4f)).In(kSteel),
      {-1, 3, 14},
      {0, 0, -10}};
  // The last vector points mainly sideways, toward -x. The drum's top is at y = -1, above the
  // receiver's lower edge at -1.8.
  gun.feed = {DrumMagazine(8.4f, 5).At(0, -9.4f, 14).In(kBlackened), {-8, -10, 14}, {-9, -1, 0}};
  return gun;
}

}  // namespace art::arsenal
