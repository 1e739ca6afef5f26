/*
 * Holds the two ways a zombie dies, one onto its back and one, without its head, onto its front.
 * Both begin at the stance and are jolted backward by the hit, but the later postures are built
 * from nothing, so zombies of any stance end up lying the same way. The caller's `depth` sets how
 * high the hips lie, so that thick and thin bodies both rest on the ground. The headless fall also
 * drives the skull and the hat by time, over the keyed postures.
 */
#include "art/cast/dead_moves.h"

namespace art::cast {

using namespace rig;

namespace {

// Hips are given as offsets from standing, so `depth - kHipHeight` leaves them `depth` above the
// ground. A depth of 0.12 gives an offset of -0.84.
constexpr float kHipHeight = 0.96f;
/// A skull that has been shot off shrinks to this, since a size of 0 cannot be lit.
constexpr float kNoSkull = 0.02f;

/// Thrown up and back from the head, tumbling, until it meets the ground.
Carried FlyingHat(float time) {
  // The path starts at 1.78, peaks at about 2.15 after 0.28 seconds and is down to 0.12 at this
  // time, where the clamp leaves the hat lying. Its full turn of 360 is complete just then, so it
  // doesn't come to rest on edge.
  constexpr float kFlight = 0.92f;
  const float t = std::min(time, kFlight);
  return {{0.5f * t, 1.78f + 2.7f * t - 4.9f * t * t, 0.15f - 1.3f * t},
          Vec3(-360, 50, 20) * t / kFlight};
}

}  // namespace

Motion FallBack(const Posture& s, float depth) {
  // Taking away the stance's own bend makes a hunched back and a straight one both end at -22.
  const Posture hit = s.Shift({0, 0, -0.1f})
                          .Bend({-22 - s.back.x, 10, 0})
                          .Look({-30, 0, 0})
                          .Gape(22)
                          .Left({.raise = 70, .spread = 45, .elbow = 40})
                          .Right({.raise = 95, .spread = 30, .elbow = 55});
  const Posture toppling = Posture{.hips = {0, -0.42f, -0.62f},
                                   .pelvis = {-48, 0, 0},
                                   .back = {10, 8, 0},
                                   .head = {-30, 0, 0},
                                   .jaw = 20}
                               .Feet({{0, 0.1f, 0.05f}, -35}, {{0, 0, -0.3f}, -10})
                               .Arms({.raise = 125, .spread = 35, .elbow = 30});
  const Posture lying = Posture{.hips = {0, depth - kHipHeight, -0.8f},
                                .pelvis = {-88, 0, 0},
                                .head = {-94, 0, 0},
                                .jaw = 16}
                            .Feet({{-0.1f, 0, 0}, -65, 22}, {{0.06f, 0, -0.28f}, -15, 25})
                            .Left({.raise = 82, .spread = 55, .elbow = 20, .twist = -80})
                            .Right({.raise = 96, .spread = 100, .elbow = 50, .twist = -85});
  const Posture bounced =
      lying.Shift({0, 0.05f, -0.02f})
          .Bend({12, 0, 0})
          .Look({25, 0, 0})
          .Feet({{-0.08f, 0.32f, -0.08f}, -75, 15}, {{0.06f, 0.16f, -0.25f}, -40, 20});
  // The left foot stays at the stance while the right goes back as if to catch the fall. After the
  // first contact at 0.74 the legs bounce, and the head rolls aside last.
  return Keyed(
      {{0, s},
       {0.1f, hit},
       {0.32f, hit.Shift({0, -0.1f, -0.2f}).Tip({-14, 0, 0}).Feet(s.feet[0], {{0, 0, -0.3f}})},
       {0.56f, toppling},
       {0.74f, lying.Arms({.raise = 125, .spread = 60, .elbow = 30})},
       {0.88f, bounced},
       {1.08f, lying},
       {1.5f, lying.Look({0, 0, 24})}});
}

Motion FallHeadless(const Posture& s, float depth) {
  const Posture hit = s.Shift({0, 0, -0.06f})
                          .Bend({-18 - s.back.x, 0, 0})
                          .Look({-40, 0, 0})
                          .Arms({.raise = 55, .spread = 40, .elbow = 70, .curl = -10});
  // The hips are 0.51 above the ground and ahead of the feet, which are tipped onto their toes, so
  // the weight rests on the knees.
  const Posture kneeling =
      Posture{.hips = {0, -0.45f, 0.28f}, .pelvis = {4, 8, 0}, .back = {-6, 0, 8}}
          .Feet({{0, 0, -0.2f}, 80}, {{0, 0, -0.24f}, 80})
          .Arms({.raise = 4, .spread = 16, .elbow = 12});
  const Posture lying =
      Posture{.hips = {0, depth - kHipHeight, 0.66f}, .pelvis = {88, 0, 0}, .head = {90, 0, 0}}
          .Feet({{-0.05f, 0, -0.38f}, 110}, {{0.1f, 0, -0.36f}, 110})
          .Left({.raise = -78, .spread = 22, .elbow = 5})
          .Right({.raise = -100, .spread = 105, .elbow = 45, .twist = -85});
  const Motion fall =
      Keyed({{0, s},
             {0.1f, hit},
             {0.34f, hit.Shift({0, -0.05f, 0.08f})
                         .Bend({12, 10, 6})
                         .Left({.raise = 70, .spread = 25, .elbow = 115, .curl = 50})},
             {0.62f, kneeling},
             {0.78f, kneeling.Shift({0, -0.02f, 0.04f}).Bend({18, 0, 0}).Look({25, 0, 0})},
             {1.1f, lying},
             {1.22f, lying.Shift({0, 0.03f, 0})
                         .Bend({-8, 0, 0})
                         .Feet({{-0.05f, 0.2f, -0.3f}, 130}, lying.feet[1])},
             {1.45f, lying}});
  return fall.With([](Posture p, float time) {
    // The skull goes at once and not by blending, so no half-shrunk head is seen.
    p.skull = time > 0.06f ? kNoSkull : 1;
    p.hat = FlyingHat(time);
    // The flight path is fixed and knows nothing of where the hat sat, so the hat is eased onto it
    // over 0.15 seconds.
    p.hatOff = glm::smoothstep(0.f, 0.15f, time);
    return p;
  });
}

}  // namespace art::cast
