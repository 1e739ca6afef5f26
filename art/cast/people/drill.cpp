/*
 * Records the states of the living as lists of timed key postures, mostly small changes to AtEase
 * or Aiming. The states are made to join: "Fire" ends on the pose that "Aim" starts from, and
 * "Aim" and "Intro" end on the stance that "Idle" starts from. A key changed at either end of a
 * motion needs the same change in its neighbour, or the figure jumps where they meet.
 */
#include "art/cast/people/drill.h"

namespace art::cast {

using namespace rig;

namespace {

constexpr Arm kOnGun{.raise = 30, .elbow = 80, .curl = 70, .hold = 1};

// The one stance all the living share: `ready` changes the gun's place and nothing else. One foot
// is 0.14 ahead and the other 0.12 behind.
Posture AtEase(const Carried& ready) {
  return Posture{.hips = {0.015f, -0.025f, 0}, .pelvis = {0, 12, 2}, .back = {-2, 2, -3}}
      .Feet({{-0.05f, 0, 0.14f}, 0, 4}, {{0.07f, 0, -0.12f}, 0, 32})
      .Arms(kOnGun)
      .Gun(ready);
}

// Keeps the feet of AtEase but has a gun position of its own, so a shot looks the same however the
// gun is carried at ease.
Posture Aiming() {
  return AtEase({{0.1f, 0.22f, 0.27f}})
      .Shift({-0.015f, -0.04f, 0.03f})
      .Tip({3, 14, -2})
      .Bend({9, 12, 0})
      .Look({8, 4, -10});
}

Motion Watch(const Posture& s) {
  const Motion glances = Keyed({{0, s},
                                {1, s},
                                {1.6f, s.Bend({0, -5, 0}).Look({0, -24, 0})},
                                {2.5f, s.Shift({-0.03f, 0, 0}).Bend({0, -6, 2}).Look({2, -20, 2})},
                                {3.3f, s.Shift({-0.02f, 0, 0}).Bend({0, 4, 0}).Look({-3, 18, 0})},
                                {4.1f, s.Look({0, 14, -2})},
                                {4.8f, s}});
  return glances.With([](Posture p, float time) {
    // Two whole breaths in the 4.8 s of `glances`, so the loop closes. The time of the last key
    // has to stay a multiple of 2.4 s.
    const float breath = Wave(time / 2.4f);
    p.gun.at.y += 0.006f * breath;
    p.gun.turn.x -= 1.5f * breath;
    return p.Bend({-1.2f * breath, 0, 0});
  });
}

Motion Recoil() {
  const Posture aim = Aiming();
  // Gun sets a place rather than adding to it, so the kick is measured from `aim.gun.at`.
  const Posture kicked =
      aim.Bend({-4, 3, 0}).Look({-3, 0, 0}).Gun({aim.gun.at + Vec3(0, 0.01f, -0.05f), {-5, 0, 0}});
  return Keyed({{0, aim}, {0.05f, kicked}, {0.18f, aim}});
}

/// Doubles up, drops the gun and ends slumped on the deck, in no more room than he stood in.
Motion Collapse(const Posture& s) {
  const Arm clutching{.raise = 25, .spread = 15, .elbow = 105, .twist = 65, .curl = 40};
  const Posture hit =
      s.Shift({0, -0.04f, -0.06f}).Bend({-16, 0, 0}).Look({-28, 0, 0}).Left(clutching);
  // Built afresh instead of from `s`, so the fall ends alike however the gun was carried.
  const Posture kneeling = Posture{.hips = {0, -0.46f, 0.1f},
                                   .back = {16, 0, 0},
                                   .head = {20, 0, 0},
                                   .gun = {{0.25f, -0.6f, 0.2f}, {15, -30, 50}}}
                               .Feet({{0, 0, -0.35f}, 80}, {{0.04f, 0, -0.38f}, 80})
                               .Left(clutching)
                               .Right({.raise = 10, .spread = 18});
  // Sinks 0.2 lower and 0.22 back, towards the feet at z -0.35, which keeps the body from
  // sprawling forward.
  const Posture slumped = kneeling.Shift({0, -0.2f, -0.22f})
                              .Tip({14, 0, 0})
                              .Bend({34, 0, -10})
                              .Look({55, 0, -14})
                              .Arms({.raise = 8, .spread = 14, .elbow = 25, .wrist = 40})
                              .Gun({{0.3f, -0.5f, 0.1f}, {0, -30, 90}});
  return Keyed({{0, s},
                {0.15f, hit},
                {0.4f, hit.Shift({0, -0.08f, 0.06f}).Bend({30, 0, 0}).Look({40, 0, 0})},
                {0.75f, kneeling},
                {0.95f, kneeling.Bend({-6, 0, 0})},
                {1.5f, slumped}});
}

Motion Rally(const Posture& s) {
  const Posture scanning =
      s.Shift({0, -0.03f, 0.05f})
          .Bend({10, 0, 0})
          .Left({.raise = 100, .spread = 35, .elbow = 125, .twist = 55, .roll = 40, .curl = 0})
          .Gun({{0.26f, -0.2f, 0.1f}, {35, -5, 0}});
  const Posture calling = scanning.Bend({-16, -25, 0})
                              .Look({-8, -60, 0})
                              .Left({.raise = 165, .spread = 25, .elbow = 35, .curl = 0});
  const Posture pointing = scanning.Shift({0, -0.03f, 0.04f})
                               .Bend({0, 14, 0})
                               .Left({.raise = 98, .spread = 24, .elbow = 4, .curl = 10});
  // The gun comes back up by 3.8 s through Aiming, and the last key is `s`, the stance that "Idle"
  // opens with.
  return Keyed({{0, s},
                {0.6f, scanning.Look({0, -22, 0})},
                {1.5f, scanning.Bend({0, 10, 0}).Look({0, 22, 0})},
                {2.1f, calling},
                {2.45f, calling.Left({.raise = 185, .spread = 20, .elbow = 55, .curl = 0})},
                {2.75f, pointing},
                {3.3f, pointing.Bend({2, 0, 0})},
                {3.8f, Aiming()},
                {4.4f, Aiming().Bend({1, -3, 0})},
                {5.1f, s}});
}

}  // namespace

void AnimateMercenary(Figure& figure, const Carried& ready) {
  const Posture stance = AtEase(ready);
  figure.AddState({.name = "Idle", .loops = true, .fadeIn = 0.3f}, Watch(stance), 10);
  // At 40 frames a second the kick at 0.05 s falls on frame 2; a slow rate could step over its
  // peak.
  figure.AddState({.name = "Fire", .next = "Aim", .fadeIn = 0.04f}, Recoil(), 40);
  figure.AddState({.name = "Aim", .next = "Idle", .fadeIn = 0.04f},
                  Keyed({{0, Aiming()}, {1.6f, Aiming().Bend({1, 0, 0})}, {2.2f, stance}}), 10);
  figure.AddState({.name = "Dead"}, Collapse(stance), 24);
}

void AnimateHero(Figure& figure) {
  AnimateMercenary(figure, kLowReady);
  figure.AddState({.name = "Intro", .next = "Idle"}, Rally(AtEase(kLowReady)), 20);
}

}  // namespace art::cast
