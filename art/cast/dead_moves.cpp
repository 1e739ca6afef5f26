/*
 * Builds the moves of living zombies and bosses as a handful of postures strung on a timeline.
 * Each posture is an offset from the stance passed in, so one move suits hunched and upright
 * bodies, and the first and last keys are the same posture, so that moves can loop or hand over
 * without a jump. The idle loops also pass through Breathing, which lays slow waves over the keys.
 * The three blows share one plan of gathering, winding up, stepping, striking and recovering, and
 * they strike at one shared time, on which Pouncing also relies.
 */
#include "art/cast/dead_moves.h"

namespace art::cast {

using namespace rig;

namespace {

// Claw, Maul and Bite all strike at this time, and Pouncing sets the top of its spring by it. It
// has to stay between the neighbouring keys, which are 1.1 and, in Bite, 1.36.
constexpr float kBlow = 1.26f;
constexpr float kRelease = 1.15f;
// Leap's last key but one is 0.6 after the landing, so a landing has to come before 2.68 for the
// keys to stay in order.
constexpr float kLeapEnd = 3.28f;

// The offset is added to where the foot is, but the pitch replaces the one it had, so leaving it
// out lays the foot flat.
Foot Moved(Foot foot, Vec3 by, float pitch = 0) {
  foot.at += by;
  foot.pitch = pitch;
  return foot;
}

/// With the left foot on its way to, or planted at, the end of a lunge.
Posture Stepping(const Posture& p) {
  // Raised and not quite halfway along the 0.46 stride. The blows use it twice, on the way out
  // from the wound posture and on the way back to the stance.
  return p.Feet(Moved(p.feet[0], {0, 0.14f, 0.2f}, 5), p.feet[1]);
}

Posture Lunging(const Posture& p) {
  // The left foot lands flat while the right stays where it was and rolls onto its toes. The hips
  // go forward by 0.3, about two thirds of the stride, and sink so that the legs can span it.
  return p.Feet(Moved(p.feet[0], {0, 0, 0.46f}), Moved(p.feet[1], Vec3(0), 32))
      .Shift({0, -0.1f, 0.3f});
}

/// As far toward upright as an ordinary zombie is, so that a hunched one can rear up too.
Posture Reared(const Posture& p) {
  // A back bent by 30 keeps 9 of it, and any sideways tilt of the head is cancelled.
  return p.Bend({-p.back.x * 0.7f, 0, 0}).Look({0, 0, -p.head.z});
}

// Adds sway and breath to a motion without touching its keys. `breaths` has to be a whole number,
// or the waves would not meet where the loop closes.
Motion Breathing(const Motion& motion, float breaths, float depth) {
  return motion.With([=, duration = motion.duration](Posture p, float time) {
    const float phase = time / duration;
    const float breath = Wave(phase * breaths);
    // Subtracting 1 from the breath keeps the hips at or below the keyed height, so that breathing
    // can't pull the legs straight. The growing lags in the lines below let the sway pass from the
    // hips to the back, then the head, then the arms.
    p = p.Shift({0.025f * Wave(phase), 0.008f * depth * (breath - 1), 0})
            .Bend({-2.5f * depth * breath, 0, 3 * Wave(phase - 0.1f)})
            .Look({2 * Wave(phase * breaths - 0.2f), 0, 4 * Wave(phase - 0.2f)});
    for (Side side : kSides) {
      Arm& arm = p.ArmOn(side);
      // The sign makes one arm rise while the other sinks, and the two hands clench at different
      // moments. The spread has no sign, since the chest pushes both arms outward together.
      arm.raise += 4 * Sign(side) * Wave(phase - 0.25f);
      arm.spread += 2 * depth * breath;
      arm.curl += 16 * Wave(phase * breaths + Sign(side) * 0.2f);
    }
    return p;
  });
}

}  // namespace

Motion Seethe(const Posture& s) {
  const Posture straining = s.Shift({0, -0.02f, 0.05f}).Bend({7, 8, 0}).Look({-8, 0, -10}).Gape(16);
  // The strain builds for 0.7 seconds and is held to 1.1, then the head snaps to the other side
  // within 0.15. The unevenness keeps the loop from looking like a plain sway.
  return Breathing(Keyed({{0, s},
                          {0.7f, straining},
                          {1.1f, straining.Look({0, 6, -4})},
                          {1.25f, s.Bend({4, -4, 0}).Look({5, -8, 16}).Gape(-10)},
                          {1.9f, s.Bend({0, -9, 0}).Look({0, -4, 12}).Gape(8)},
                          {2.05f, s.Bend({2, -7, 0}).Gape(-9)},
                          {2.8f, s}}),
                   3, 1);
}

Motion Droop(const Posture& stance) {
  const Posture s = stance.Bend({6, 0, 0})
                        .Left({.raise = 8, .elbow = 12})
                        .Right({.raise = 14, .elbow = 28, .twist = 20});
  // The head turns much further than the back, 32 against 12, so the body seems to trail after it.
  // Two breaths in 3.6 seconds take 1.8 each, where Seethe's take about 0.93.
  return Breathing(Keyed({{0, s.Look({12, 0, 0})},
                          {1, s.Bend({0, -12, 0}).Look({0, -32, 6}).Gape(6)},
                          {1.7f, s.Bend({0, -10, 0}).Look({-6, -26, 10})},
                          {2.6f, s.Bend({0, 10, 0}).Look({-12, 24, -8}).Gape(12)},
                          {3.6f, s.Look({12, 0, 0})}}),
                   2, 1);
}

Motion Glower(const Posture& s) {
  const Posture roar = s.Shift({0, -0.06f, 0.08f})
                           .Bend({-8, 0, 0})
                           .Look({-14, 0, 0})
                           .Gape(24)
                           .Arms({.raise = 15, .spread = 58, .elbow = 75, .curl = 40});
  // It hunches forward at 1.5 to draw breath, and 0.35 seconds later is thrown back into the roar,
  // which is held to 2.6 while the head sweeps from side to side. The depth of 1.6 raises the bend
  // of each breath from 2.5 to 4.
  return Breathing(Keyed({{0, s},
                          {0.9f, s.Bend({0, 7, 0}).Look({0, -8, 8})},
                          {1.5f, s.Bend({10, 0, 0}).Look({16, 0, 0}).Gape(-8)},
                          {1.85f, roar},
                          {2.2f, roar.Look({0, 12, 6})},
                          {2.6f, roar.Look({0, -12, -6})},
                          {3.6f, s}}),
                   3, 1.6f);
}

// A swipe of the right hand, driven by the trunk. From the wound to the struck posture the hips
// turn by 30 and the back by 32, while the left arm drops back as a counterweight.
Motion Claw(const Posture& s) {
  const Posture wound = Reared(s)
                            .Shift({0.03f, -0.03f, -0.08f})
                            .Tip({0, 16, 0})
                            .Bend({-10, 14, 10})
                            .Gape(14)
                            .Left({.raise = 70, .spread = 40, .elbow = 40, .roll = 80})
                            .Right({.raise = 150,
                                    .spread = 58,
                                    .elbow = 45,
                                    .twist = -25,
                                    .roll = 70,
                                    .wrist = -25,
                                    .curl = 25});
  const Posture struck =
      Lunging(Reared(s))
          .Tip({10, -14, 0})
          .Bend({14, -18, -4})
          .Look({-8, 0, 8})
          .Gape(22)
          .Left({.raise = -20, .spread = 30, .elbow = 50})
          .Right({.raise = 100, .spread = 22, .elbow = 12, .roll = 80, .wrist = 10, .curl = 30});
  return Keyed(
      {{0, s},
       {0.3f, s.Shift({0, -0.04f, 0.02f}).Bend({7, -8, 0}).Gape(-8)},
       {0.85f, wound},
       {1.1f, Stepping(wound).Shift({0, 0.02f, 0.06f}).Bend({-5, 8, 0}).Gape(20)},
       {kBlow, struck},
       {1.42f, struck.Shift({0, -0.04f, 0.03f})
                   .Bend({12, -14, -6})
                   .Gape(0)
                   .Right({.raise = 35, .spread = -18, .elbow = 35, .roll = 60, .curl = 55})},
       {1.7f, Stepping(s).Shift({0, -0.02f, 0.1f}).Bend({8, -8, 0})},
       {1.95f, s}});
}

// Both arms come down together, from 160 to 70, as the back swings from 20 behind upright to 20
// ahead of it. Apart from the stepping foot, it adds nothing that differs between left and right.
Motion Maul(const Posture& s) {
  const Posture wound =
      Reared(s)
          .Shift({0, 0, -0.06f})
          .Bend({-20, 0, 0})
          .Look({-16, 0, 0})
          .Gape(20)
          .Arms({.raise = 160, .spread = 24, .elbow = 60, .roll = 40, .curl = 70});
  const Posture struck =
      Lunging(Reared(s))
          .Tip({12, 0, 0})
          .Bend({20, 0, 0})
          .Look({-6, 0, 0})
          .Gape(22)
          .Arms({.raise = 70, .spread = -11, .elbow = 10, .roll = 40, .curl = 80});
  return Keyed({{0, s},
                {0.3f, s.Shift({0, -0.07f, 0})
                           .Bend({12, 0, 0})
                           .Arms({.raise = 10, .spread = 35, .elbow = 45, .curl = 50})},
                {0.85f, wound},
                {1.1f, Stepping(wound).Shift({0, 0.02f, 0.06f}).Bend({-8, 0, 0})},
                {kBlow, struck},
                {1.4f, struck.Shift({0, -0.08f, 0.02f})
                           .Bend({14, 0, 0})
                           .Look({16, 0, 0})
                           .Gape(-6)
                           .Arms({.raise = 38, .spread = -6, .elbow = 15, .curl = 80})},
                {1.7f, Stepping(s).Shift({0, -0.03f, 0.1f}).Bend({10, 0, 0})},
                {1.95f, s}});
}

Motion Bite(const Posture& s) {
  const Posture wound =
      Reared(s)
          .Shift({0, -0.08f, -0.12f})
          .Bend({-16, 0, 0})
          .Look({-24, 0, 12})
          .Gape(22)
          .Arms({.raise = 85, .spread = 72, .elbow = 60, .twist = -30, .roll = 70, .wrist = -20});
  const Posture struck =
      Lunging(Reared(s))
          .Shift({0, 0.02f, 0.06f})
          .Tip({16, 0, 0})
          .Bend({14, 0, 0})
          .Look({-16, 0, -16})
          .Gape(26)
          .Arms({.raise = 102, .spread = 26, .elbow = 25, .twist = 60, .roll = 20, .curl = 25});
  // Built on the struck posture, so the feet stay in the lunge while the teeth tear.
  const Posture tearing =
      struck.Gape(-12).Arms({.raise = 72, .spread = 22, .elbow = 75, .twist = 65, .curl = 70});
  return Keyed({{0, s},
                {0.3f, s.Shift({0, -0.04f, 0.03f}).Bend({8, 0, 0}).Gape(-8)},
                {0.85f, wound},
                {1.1f, Stepping(wound).Shift({0, 0.03f, 0.07f}).Bend({-4, 0, 0})},
                {kBlow, struck},
                {1.36f, tearing.Look({14, -14, 4})},
                {1.5f, tearing.Bend({-8, 8, 0}).Look({4, 22, 24})},
                {1.72f, Stepping(s).Shift({0, -0.02f, 0.1f})},
                {1.95f, s}});
}

Motion Pouncing(const Motion& blow, float height) {
  // The feet are off the ground from 1.07 to 1.59, with the top at 1.33, just after the blow.
  constexpr float kHalfFlight = 0.26f, kTop = kBlow + 0.07f;
  return blow.With([=](Posture p, float time) {
    // A parabola that is 1 at the top and 0 half a flight to either side, and the max keeps the
    // body on the ground outside that. At the blow it is (1.26 - 1.33) / 0.26 = -0.27 from the
    // top, so a spring of 0.5 has already lifted the body by 0.46.
    const float fromTop = (time - kTop) / kHalfFlight;
    const float rise = height * std::max(1 - fromTop * fromTop, 0.f);
    // The reach grows with the lift, so a low spring hardly changes the blow and the time on the
    // ground isn't changed at all.
    for (Arm& arm : p.arms) arm.raise += 35 * rise;
    return p.Lift(rise).Bend({-25 * rise, 0, 0}).Look({-12 * rise, 0, 0});
  });
}

Motion Hurl(const Posture& s) {
  const Posture wound =
      Reared(s)
          .Shift({0.03f, -0.04f, -0.12f})
          .Tip({0, 28, 0})
          .Bend({-18, 30, 10})
          .Gape(12)
          .Left({.raise = 95, .spread = 10, .elbow = 15, .roll = 80})
          .Right({.raise = 205, .spread = 45, .elbow = 70, .roll = 60, .curl = 55});
  // The right arm comes over from 205, which is past straight up, to 138, and its fingers go from
  // a curl of 55 to open, since this is the posture at the release.
  const Posture loosed =
      Lunging(Reared(s))
          .Tip({6, -10, 0})
          .Bend({8, -14, 8})
          .Gape(20)
          .Left({.raise = -10, .spread = 25, .elbow = 70})
          .Right({.raise = 138, .spread = 18, .elbow = 12, .roll = 80, .curl = 0});
  return Keyed({{0, s},
                {0.35f, s.Shift({0.03f, -0.3f, -0.08f})
                            .Tip({22, 0, 0})
                            .Bend({22, -8, -14})
                            .Look({35, 10, 0})
                            .Right({.raise = 18, .spread = 14, .elbow = 5})},
                {0.8f, wound},
                {1, Stepping(wound).Shift({0, 0.02f, 0.1f}).Bend({-6, 6, 0})},
                {kRelease, loosed},
                {1.4f, loosed.Shift({0, -0.04f, 0.04f})
                           .Bend({26, -20, -8})
                           .Gape(4)
                           .Right({.raise = 30, .spread = -14, .elbow = 25})},
                {1.8f, Stepping(s).Shift({0, -0.02f, 0.1f}).Bend({8, -6, 0})},
                {2.15f, s}});
}

// The keys hang on the two times given. With a take-off at 0.9 and a landing at 1.9 it crouches by
// 0.5, is in mid-flight at 1.4, touches down at 1.9 and is lowest at 2.06. The take-off has to be
// later than 0.4, or the crouch would come before the start.
Motion Leap(const Posture& s, float takeOff, float landing) {
  const auto& [left, right] = s.feet;
  const Posture upright = Reared(s);
  const Posture crouched = upright.Shift({0, -0.36f, -0.12f})
                               .Tip({24, 0, 0})
                               .Bend({20, 0, 0})
                               .Arms({.raise = -48, .spread = 22, .elbow = 25});
  const Posture launched =
      upright.Shift({0, 0.1f, 0.08f})
          .Bend({-6, 0, 0})
          .Look({-14, 0, 0})
          .Gape(16)
          .Feet(Moved(left, {0, 0.03f, -0.08f}, 55), Moved(right, {0, 0.03f, -0.1f}, 55))
          .Arms({.raise = 140, .spread = 25, .elbow = 25, .roll = 70});
  // One foot is tucked higher and forward and the other trails, so that the body doesn't fly as a
  // stiff block.
  const Posture flying =
      upright.Tip({10, 0, 0})
          .Bend({12, 0, 0})
          .Gape(24)
          .Feet(Moved(left, {-0.05f, 0.48f, 0.18f}, 25), Moved(right, {0.05f, 0.36f, -0.25f}, 65))
          .Arms({.raise = 135, .spread = 55, .elbow = 55, .roll = 80, .curl = 35});
  // Starts again from the upright posture and not from the flying one, which puts the feet back
  // under the body in time for the ground.
  const Posture reaching =
      upright.Bend({8, 0, 0}).Gape(18).Arms({.raise = 95, .spread = 45, .elbow = 30, .roll = 80});
  // Built on the crouch, so the hips end 0.44 below the stance, with the right hand reaching down
  // to steady the body.
  const Posture landed =
      crouched.Shift({0, -0.08f, 0.14f})
          .Bend({8, 0, 0})
          .Look({22, 0, 0})
          .Left({.raise = -15, .spread = 50, .elbow = 35})
          .Right({.raise = 22, .spread = 10, .elbow = 8, .roll = 80, .wrist = -50});
  return Keyed({{0, s},
                {takeOff - 0.4f, crouched},
                {takeOff - 0.16f, crouched.Shift({0, -0.04f, 0.05f})},
                {takeOff + 0.03f, launched},
                {glm::mix(takeOff, landing, 0.5f), flying},
                {glm::mix(takeOff, landing, 0.8f), flying.Bend({6, 0, 0})},
                {landing, reaching},
                {landing + 0.16f, landed},
                {landing + 0.6f, landed.Shift({0, 0.04f, 0}).Look({-30, 0, 0}).Gape(20)},
                {kLeapEnd, s}});
}

Motion Reel(const Posture& s) {
  // The staggers that follow the first jolt share this sagging base. The hips then shift by 0.07
  // to one side and to the other, with the back and head tilting to match.
  const Posture dazed =
      s.Shift({0, -0.07f, -0.08f}).Gape(14).Arms({.raise = 10, .spread = 24, .elbow = 20});
  return Keyed({{0, s},
                {0.12f, Reared(s)
                            .Shift({0, -0.03f, -0.14f})
                            .Bend({-24, 12, 0})
                            .Look({-38, 10, 0})
                            .Gape(22)
                            .Arms({.raise = 75, .spread = 40, .elbow = 50})},
                {0.4f, dazed.Shift({0.07f, 0, 0}).Bend({-4, 0, -14}).Look({-8, 14, -26})},
                {0.7f, dazed.Bend({18, 0, 0}).Look({32, 0, 0})},
                {1, dazed.Shift({-0.07f, 0, 0}).Bend({0, 0, 14}).Look({0, -14, 26})},
                {1.35f, dazed.Bend({-10, 0, -4}).Look({-22, 6, -8})},
                {1.9f, s}});
}

}  // namespace art::cast
