/*
 * Builds two pistols and a small automatic as Gun values. Kestrel and Falke start from Sidearm,
 * which works out the magazine, the left hand and the carry from a single hold, and then add their
 * own body, action, muzzle and eject point. Hornet fills in its Gun directly, because its magazine
 * stands ahead of the grip. Pieces that travel with the slide or toggle, sights included, belong
 * in `action`, while the barrel and frame stay in `body`.
 */
#include "art/arsenal/catalogue.h"
#include "art/arsenal/fittings.h"

namespace art::arsenal {

using namespace shapes;

namespace {

// Shared by both pistols that Sidearm starts, so a change moves the two together.
constexpr glm::vec3 kAtArmsLength{12.5f, -5.6f, 57};

/// A pistol in both hands, with its magazine in the grip.
Gun Sidearm(const Hold& hold) {
  // Raised by 3 in the grip's own upright frame; Sidearm tilts it afterwards, so the lift follows
  // the rake.
  const Shape magazine = BoxMagazine({8.9f, 3.2f, 1.9f}).At(0, 3, 0).In(kBlackened);
  // The unit direction down the raked grip. The 0 in the fourth place makes this a direction,
  // which turns but doesn't shift. For a rake of 14 it has about 0.97 of its length along y and
  // 0.24 along z.
  const glm::vec3 down = Turn({hold.rake, 0, 0}) * glm::vec4(-kY, 0);
  return {.mechanism = Mechanism::Slide,
          .feed = {magazine.Turned(hold.rake, 0, 0).At(hold.at), hold.at + down * 6.f, down * 11.f},
          .right = hold,
          .left = {Grip::Cup, hold.at + down * 1.2f, hold.rake},
          .kick = 1.7f,
          .carry = kAtArmsLength};
}

}  // namespace

Gun Kestrel() {
  // The hold passed here shapes the grip, the magazine and the left hand at once; later code reads
  // it back as `gun.right`.
  Gun gun = Sidearm({.at = {0, -6, -0.6f}, .rake = 14});
  const Shape frame = Slab(
      {{-4.6f, -1.9f}, {-3.4f, -1}, {10.6f, -1}, {10.2f, -2}, {2.6f, -2.5f}, {-2.6f, -3.4f, 1}},
      2.3f, 0.2f);
  const Shape hammer =
      Slab({{-3.4f, -1.2f}, {-3.4f, 0.6f}, {-4.9f, 1.1f, 0.5f}, {-5.1f, 0.3f}, {-4.1f, -0.3f}},
           0.7f, 0.1f);
  const Shape badge = Prism(Star(5, 0.9f, 0.38f), 0, 0.15f).In(kBrass);
  const Shape catchLever = Box({2.6f, 0.5f, 0.4f}, 0.12f).In(kSteel);
  // The barrel belongs to the body, so it stays put as the slide goes back. A shift of 3.4 brings
  // the slide's front from z = 12.5 to 9.1 and bares the barrel, which ends at 13.
  gun.body = (frame + hammer.In(kSteel) + PistolGrip(gun.right, kBakelite) +
              Barrel(2, 13, 0.62f).In(kSteel) + OnFlanks(badge, 3.15f, -0.6f, -5.6f) +
              OnFlanks(catchLever, 2.3f, 2, -1.5f) + OnFlanks(Screw(0.3f), 2.3f, 6.5f, -1.6f))
                 .In(kBlackened);

  const Shape safety = Prism(
      {{-0.5f, -0.4f, 0.3f}, {1.3f, -0.2f}, {1.3f, 0.2f}, {-0.5f, 0.5f, 0.3f}}, 0, 0.35f, 0.08f);
  // The housings start at y = -1, the height of the frame's top edge, so the slide seems to ride
  // on it. Sights, serrations and safety are added here in order to move along.
  const Shape slide = Housing(-3.6f, 6, -1, 1.5f, 2.6f) + Housing(6, 12.5f, -1, 1.35f, 2.3f) +
                      Block({-0.35f, 1.2f, -2}, {0.35f, 1.62f, 11}, 0.1f) +
                      NotchSight(-2.7f, 1.6f) + BladeSight(11.4f, 1.5f, 0.6f) +
                      OnFlanks(Serrations(7, 1.5f), 2.6f, -1.2f, -0.15f) +
                      OnFlanks(safety.In(kSteel), 2.6f, -2.8f, 0.1f) +
                      OnFlanks(Decal(Circle(0.17f, 6)).In(Paint(0xd02818)), 2.6f, -2.2f, -0.6f) +
                      OnFlanks(Stamp(3), 2.6f, 3.8f, -0.3f);
  gun.action = {slide.In(kBlued), {0, 0.5f, -1}, {0, 0, -3.4f}};
  gun.muzzle = {0, 0, 13.2f};
  gun.eject = {0, 0.4f, 3};
  return gun;
}

Gun Falke() {
  Gun gun = Sidearm({.at = {0, -6, -1.4f}, .rake = 28});
  const Shape frame = Slab({{-5.4f, -1.4f},
                            {-4.4f, 0.9f, 0.8f},
                            {-2.4f, -0.3f},
                            {6.6f, -0.3f},
                            {6.6f, -2.3f, 0.8f},
                            {2, -2.5f},
                            {-2.2f, -3.2f, 1}},
                           2.6f, 0.2f);
  // One cheek from x = 0.6 to 1.2, mirrored. The gap between the two is exactly as wide as the
  // toggle block, which reaches from -0.6 to 0.6.
  const Shape fork = Block({0.6f, -0.5f, -2.5f}, {1.2f, 0.8f, 5}, 0.15f).Paired();
  const Shape barrel =
      Spindle({{4, 0}, {4, 1.25f}, {7.2f, 1.25f}, {7.2f, 0.95f}, {8.5f, 0.8f}, {19, 0.6f}},
              {.bevel = 0.15f}) +
      Barrel(18.6f, 20.2f, 0.78f) + BladeSight(19.4f, 0.7f, 1);
  const Shape sidePlate = Box({2.8f, 1.9f, 0.5f}, 0.2f);
  // Made around its own pivot so that it can be used twice, the second time turned by 50 degrees.
  const Shape lever =
      Rod({0, 0, 0}, {0, 0, 0.5f}, 0.5f) + Box({0.5f, 1.5f, 0.4f}, 0.1f).At(0, -0.6f, 0.2f);
  gun.body = (frame + fork + barrel + PistolGrip(gun.right, Timber(0x80502a, 0.3f)) +
              OnFlanks(sidePlate, 2.6f, 3, -1) + OnFlanks(lever.In(kBrass), 2.6f, 5.5f, -1) +
              OnFlanks(lever.Turned(0, 0, -50).In(kBrass), 2.6f, -3.4f, -1) +
              Ring(0.55f, 0.13f, 8).At(0, -0.6f, -5.3f))
                 .In(Metal(0x2e3648, 0.9f));

  const Shape knob = Rod({0.6f, 1, -1.2f}, {1.9f, 1, -1.2f}, 0.95f, {.sides = 10, .bevel = 0.2f}) +
                     Screw().Facing(kX).At(1.9f, 1, -1.2f);
  const Shape toggle = Block({-0.6f, 0.1f, -3.8f}, {0.6f, 1.3f, 4}, 0.2f).In(kSteel) +
                       knob.Paired() + NotchSight(-3.4f, 1.4f);
  // The pivot is near the toggle's front end, so the turn of 34 degrees swings the rear. The
  // knobs, 4.8 behind it, move by about 2.6 cm in height, and the rear sight goes with them.
  gun.action = {toggle.In(kBlued), {0, 0.6f, 3.6f}, {0, 0, -1.6f}, {34, 0, 0}};
  gun.muzzle = {0, 0, 20.4f};
  gun.eject = {0, 0, 3};
  return gun;
}

Gun Hornet() {
  Gun gun{.muzzle = {0, 0, 22.5f},
          .eject = {0, 0.5f, 8},
          .right = {.at = {0, -7.6f, -1.8f}, .rake = 14},
          .left = {Grip::Fist, {0, -9.4f, 10}, -16},
          .kick = 0.8f,
          .carry = {16, -7.4f, 60}};
  const Shape upper = Housing(-5, 15.5f, -1.5f, 1.9f, 3.3f) + Collar(15.5f, 17, 1.3f) +
                      Barrel(17, 22.3f, 0.68f) + PeepSight(14.2f, 1.6f).Scaled({0.9f, 0.9f, 1}) +
                      NotchSight(-2, 2) + OnFlanks(Slot(9, 0.55f), 3.3f, 6.4f, 0) +
                      OnFlanks(Box({15, 0.45f, 0.3f}, 0.12f), 3.3f, 5, -0.95f);
  const Shape lower = Slab({{-5.4f, -1.5f},
                            {14, -1.5f},
                            {13, -3.2f},
                            {11.2f, -3.4f},
                            {11.2f, -5},
                            {6.8f, -5},
                            {6.6f, -3.8f},
                            {-5, -3.8f}},
                           3, 0.25f) +
                      OnFlanks(Screw().Repeated(3, kX * 6.f), 3, -2, -2.6f);
  // The wire stock lies folded over the top.
  const Shape wire =
      Tube({{1.3f, -1, -5.8f}, {1.3f, 2.7f, -6}, {1.9f, 2.9f, 15}, {2, -1, 18.5f}, {0, -2.6f, 19}},
           0.26f, {.round = 1.8f});
  const Shape hinge = Rod({-1.8f, -1, -5.7f}, {1.8f, -1, -5.7f}, 0.8f, {.bevel = 0.15f});
  gun.body = upper.In(Metal(0x454b54, 0.8f)) + wire.Paired().In(kSteel) +
             (lower + hinge + PistolGrip(gun.right, Timber(0x96682c, 0.4f))).In(kBlackened);
  // Paired gives a handle on both flanks. A shift of 7 back takes them from z = 10 to 3, within
  // the slot, which starts at 1.9.
  gun.action = {BoltHandle({-1.5f, 0, 10}, 1.3f).Paired(), {-2.5f, 0, 10}, {0, 0, -7}};
  // The pivot repeats the left hand's position, as that hand holds the magazine. Move one and the
  // other has to follow.
  gun.feed = {
      BoxMagazine({13, 3.2f, 1.7f, 3.4f}).At(0, -3.5f, 9).In(kBlued), {0, -9.4f, 10}, {0, -6, 1}};
  return gun;
}

}  // namespace art::arsenal
