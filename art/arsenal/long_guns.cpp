/*
 * Builds three long guns as Gun values, in centimetres along z, with the bore at x = y = 0. The
 * holds are set first, because the grips are shaped from them, and the static pieces are then
 * gathered into `body` by finish. The bolt or pump goes into `action` and the ammunition into
 * `feed`, so that Held can move them on their own bones. Butt starts from a cross-section that has
 * to meet the rear of the receiver.
 */
#include "art/arsenal/catalogue.h"
#include "art/arsenal/fittings.h"

namespace art::arsenal {

using namespace shapes;

Gun Sturmvogel() {
  Gun gun{.muzzle = {0, 0, 63},
          .eject = {0, 0.5f, 14},
          .right = {.at = {0, -9, -1.5f}, .rake = 22},
          .left = {Grip::Cradle, {0, -0.4f, 32}},
          .kick = 1.3f,
          .carry = {22, -13.5f, 64}};
  // The vent is turned about the bore's axis first and lifted to y = 2.5 afterwards, with the same
  // radius as the collar there. In the other order the turn would carry it off the collar.
  const Shape receiver =
      Housing(-6, 25, -2, 1.8f, 3.8f) + Collar(-5, 27, 1.55f, 2.5f) +
      Housing(-7, -3.5f, -2.4f, 4.2f, 4.1f) +
      OnFlanks(Box({21, 0.6f, 0.4f}, 0.18f).Repeated(2, kY * -1.3f), 3.8f, 10, 0) +
      Vent(7, 22, 1.55f, 28).Turned(0, 0, 75).At(0, 2.5f, 0) + LadderSight(12, 4.3f);
  const Shape lower = Slab({{-5, -2}, {11.5f, -2}, {11.5f, -5.2f}, {-3.6f, -5.2f}}, 3.2f, 0.3f) +
                      Slab({{11.5f, -1}, {19.6f, -1}, {20, -6}, {11.8f, -7}}, 3.5f, 0.3f) +
                      OnFlanks(Screw(0.55f).Repeated(3, kX * 5.5f), 3.3f, -2, -3.6f) +
                      OnFlanks(Stamp(4.4f), 3.5f, 15.7f, -4);
  // Loft stations read z, bottom, top and full width. The guard narrows from 4.2 to 4, and the
  // slots use 4.1 as a middle value: the guard is 4.17 wide at the first slot and 4.03 at the
  // last.
  const Shape guard = Loft({{25, -2.6f, 2.4f, 4.2f}, {39, -2.2f, 2.4f, 4}}, 0.5f) +
                      OnFlanks(Slot(2.4f, 0.7f).Repeated(4, kX * 3.2f), 4.1f, 27.2f, 1);
  // The upper tube runs at y = 2.6, parallel to the barrel on the axis, and the block at z = 45 to
  // 48 ties the two together.
  const Shape front = Round(27, 47, 1.05f, 2.6f, 10) + Block({-1, -1, 45}, {1, 3.8f, 48}, 0.4f) +
                      Round(48, 54, 0.35f, 2.6f, 6) + Ball(glm::vec3(0.6f), 6).At(0, 2.6f, 54) +
                      Barrel(39, 63, 0.85f) + Collar(60.5f, 62.6f, 1.15f) +
                      HoodedSight(58, 0.7f, 5);
  gun.body = (receiver + lower + PistolGrip(gun.right, Timber(kWalnut, 0.3f)) +
              Butt({-7, -3, 3, 3.8f}, 25, 1.5f, 0x7a5634))
                 .In(kParkerised) +
             (guard + front).In(kBlackened);
  gun.action = {BoltHandle({-1.4f, 2.9f, 21}, 3), {-3.6f, 2.9f, 21}, {0, 0, -12}};
  // The pivot lies far down the magazine, 16 below the point where the shape is placed. A turn of
  // this bone would therefore swing the top and leave the lower end nearly still.
  gun.feed = {
      BoxMagazine({23, 6.4f, 2.5f, 4.6f}).At(0, -4, 15.6f).In(kBlued), {0, -20, 18}, {0, -8, 1}};
  return gun;
}

Gun Volkhar() {
  Gun gun{.muzzle = {0, 0, 62},
          .eject = {0, 0.5f, 14},
          .right = {.at = {0, -7.8f, -1}, .rake = 20},
          .left = {Grip::Cradle, {0, -0.8f, 30}},
          .kick = 1.45f,
          .carry = {22, -12.5f, 63}};
  // Drawn around its own screw, which stays at the origin, so the lever can be given another angle
  // with a turn before OnFlanks places it.
  const Shape selector =
      Prism({{-0.8f, -0.7f, 0.6f}, {9, -0.5f}, {9.6f, 0.6f}, {-0.8f, 0.8f, 0.6f}}, 0, 0.3f, 0.1f) +
      Screw(0.55f).At(0, 0, 0.3f);
  const Shape receiver =
      Slab({{-5, 0.6f}, {22, 0.6f}, {22, -3}, {10, -3.9f}, {-5, -4}}, 3.6f, 0.25f) +
      OnFlanks(Screw(0.32f).Repeated(2, {1.6f, -1, 0}), 3.6f, 18.5f, -0.8f) +
      OnFlanks(Screw(0.32f).Repeated(3, kX * 4.4f), 3.6f, -3, -2.6f) +
      OnFlanks(Slot(3.4f, 0.9f).Shaded(2), 3.6f, 13.5f, -2.2f) +
      OnFlanks(Stamp(4), 3.6f, 9, -2.6f) + OnFlanks(selector.In(kBlued), 3.6f, -2.6f, -0.9f);
  // The short loft is a rib: its middle station is 0.2 higher and 0.3 wider than its ends, which
  // match the cover and vanish into it. Copies 4 apart, moved on by 1, stand at z = 1, 5 and 9.
  const Shape cover =
      Loft({{-5, -0.4f, 1.4f, 3}, {-2.4f, -1.6f, 3, 3.6f}, {17, -1.6f, 3, 3.6f}}, 0.4f) +
      Loft({{0, -1.6f, 3, 3.6f}, {0.5f, -1.4f, 3.2f, 3.9f}, {1, -1.6f, 3, 3.6f}}, 0.4f)
          .Repeated(3, kZ * 4.f)
          .At(0, 0, 1) +
      Box({1, 0.9f, 1}, 0.2f).At(0, 1.4f, -4.6f).In(kSteel);
  const Shape sightBlock = Block({-1.3f, 0, 17}, {1.3f, 3, 24}, 0.3f) + LadderSight(17, 3.1f);
  // Two separate pieces of wood. The lower one tops out at 0.9 and the upper one starts at 1.1,
  // which leaves a seam of 0.2 along the side.
  const Shape guards =
      Loft({{22, -3.4f, 0.8f, 3.8f},
            {24, -3.5f, 0.9f, 4.6f},
            {30, -2.9f, 0.9f, 4.5f},
            {37, -2.3f, 0.9f, 3.8f}},
           0.45f) +
      Loft({{24.5f, 1.1f, 3.9f, 3.3f}, {30, 1.1f, 4, 3.5f}, {36, 1.1f, 3.8f, 3.2f}}, 0.3f);
  const Shape front = Housing(36.4f, 37.6f, -2.3f, 3.9f, 3.6f) + Round(37, 44, 0.95f, 2.5f, 10) +
                      Slab({{43, -1}, {48, -1}, {48, 0.8f}, {45, 3.5f}, {43, 3.5f}}, 1.9f, 0.4f) +
                      Barrel(37, 62, 0.8f) + Collar(59.5f, 61.8f, 1.1f) +
                      HoodedSight(57.5f, 0.6f, 4) + Round(37, 58, 0.25f, -1.5f, 6).In(kSteel);
  gun.body = cover.In(kBlued) + Wooden(guards, kCherry) +
             (receiver + sightBlock + front + PistolGrip(gun.right, kBakelite) +
              Butt({-5, -4, 0.4f, 3.4f}, 24, 2, kCherry))
                 .In(kBlackened);
  gun.action = {BoltHandle({-1.6f, 1, 15}, 2.6f), {-3.5f, 1, 15}, {0, 0, -11}};
  gun.feed = {BoxMagazine({22, 6, 2.5f, 8.4f})
                  .At(0, -2.5f, 13.5f)
                  .In({0x84401e, 0.5f, 0, 0.6f, 0.4f, 0xc88048}),
              {0, -18, 19},
              {0, -7, 4}};
  return gun;
}

Gun Dandy() {
  // The Pump mechanism also makes SpentCase throw a shot shell instead of a brass case. No carry
  // is given, so the default from Gun applies.
  Gun gun{.mechanism = Mechanism::Pump,
          .muzzle = {0, 0, 62},
          .eject = {0, 0, 11},
          .right = {.at = {0, -7.8f, -3}, .rake = 26},
          .left = {Grip::Cradle, {0, -2.9f, 33}},
          .kick = 3};
  const Shape receiver =
      Slab({{-3, -4.4f}, {17, -4.2f}, {17, 1.7f}, {3, 1.9f, 4}, {-3, -0.6f}}, 3.7f, 0.6f) +
      PistolGrip(gun.right, kIvory);
  const Shape scroll = Ring(0.62f, 0.11f, 8) + Ring(0.36f, 0.09f, 6).At(1, 0.45f, 0);
  const Shape engraving =
      OnFlanks((scroll.At(1.7f, 0, 0).Paired() + Prism(Star(4, 1.1f, 0.4f), 0, 0.15f)).In(kGold),
               3.7f, 2.4f, -1.6f);
  const Shape hammer =
      Slab({{-1.5f, -0.5f}, {0, 0.6f}, {-1.4f, 2.6f}, {-3.2f, 2.9f}, {-2, 1.8f}}, 0.8f, 0.12f)
          .In(kGold);
  // Two rows at different angles, the second set 1.3 further on, make a staggered pattern once
  // mirrored. The unit is 2.6 long and repeats every 2.8; ten of them from z = 20.2 end at 48,
  // inside the shield's 49.
  const Shape holes = Vent(0, 1.3f, 1.7f, 26).Turned(0, 0, 72).Paired() +
                      Vent(1.3f, 2.6f, 1.7f, 26).Turned(0, 0, 30).Paired();
  const Shape shield = Collar(19, 49, 1.7f) + holes.Repeated(10, kZ * 2.8f).At(0, 0, 20.2f);
  const Shape barrels = Barrel(17, 62, 1.2f) + Collar(17, 54, 1.1f, -2.8f, 10);
  const Shape trim = Housing(50, 52, -4.1f, 1.5f, 2.9f) +
                     Ball(glm::vec3(0.4f), 6).At(0, 1.5f, 60.5f) + Collar(17, 18.4f, 1.85f);
  // The shells are stood upright before they are repeated, and their z from 8 to 14.9 stays within
  // the holder's 6.6 to 16.2.
  const Shape spares = ShotShell().Turned(90, 0, 0).Repeated(4, kZ * 2.3f).At(-2.7f, 1.4f, 8) +
                       Block({-3.8f, -3, 6.6f}, {-1.8f, -1, 16.2f}, 0.5f).In(Matte(0x3a2418));
  gun.body = (receiver + shield + Butt({-3, -4.4f, -0.6f, 3.5f}, 29, 3.6f, kEbony)).In(kNickel) +
             barrels.In(kBlued) + engraving + hammer + trim.In(kGold) + spares;
  const Shape pump =
      (Fins(27, 39, 7, 1.9f, 2.3f) + Collar(25, 27, 2.2f) + Collar(39, 41, 2.2f)).At(0, -2.9f, 0);
  // The pump and the left hand share a pivot, so equal motions keep them together. A shift of 8
  // back brings the rear collar from z = 25 to 17, the receiver's front face.
  gun.action = {pump.In(kIvory), gun.left.at, {0, 0, -8}};
  // Starts at y = -2.8, in line with the tube under the barrel.
  gun.feed = {ShotShell().At(0, -2.8f, 8), {0, -2.8f, 10}, {-1, -7, -3}};
  return gun;
}

}  // namespace art::arsenal
