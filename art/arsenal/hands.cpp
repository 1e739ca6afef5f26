/*
 * Models gloved hands and sleeved arms, posed to hold a gun. GraspFor gives the joints of a right
 * hand about the middle of what it holds; Hand builds glove, bare fingers and thumbnail on those
 * joints, and Arm adds the sleeve at the same wrist. RightArm moves the result to the hold, while
 * LeftArm mirrors it first. Hands and sleeve are sculpted on the first call and kept for later
 * ones, so an arm costs only transforms after that.
 */
#include "art/arsenal/hands.h"

#include <array>

#include "art/workshop/shapes/sculpted.h"
#include "art/workshop/shapes/solids.h"

namespace art::arsenal {
namespace {

using namespace shapes;
using glm::vec3;
using sculpt::Clay;
using sculpt::Limb;

constexpr uint32_t kFlesh = 0xb98a68;
constexpr sculpt::Paint kSkin{engine::Rgb(kFlesh), 0.15f, 0, 0.35f};
constexpr sculpt::Paint kKnuckle{engine::Rgb(0xa86a50), 0.2f, 0, 0.35f};
constexpr sculpt::Paint kLeather{engine::Rgb(0x4a392c), 0.35f, 0, 0.6f};
constexpr sculpt::Paint kScuffed{engine::Rgb(0x94785a), 0.25f, 0, 0.6f};
constexpr uint32_t kSerge = 0x595a3c;

/// From the knuckle to the tip.
using Digit = std::array<vec3, 4>;

/// The joints of a right hand, about the middle of what it holds.
struct Grasp {
  vec3 wrist;
  /// The way that the back of the hand faces.
  vec3 back;
  /// Its first joint lies in the ball of the thumb.
  Digit thumb;
  /// The forefinger first.
  std::array<Digit, 4> fingers;
};

/// A finger closed round an upright grip at height `y`.
Digit Curled(float y, float length) {
  const vec3 knuckle(3, y, 0.4f);
  Digit finger = {knuckle, {1.9f, y - 0.1f, 3.9f}, {-1, y - 0.3f, 3.8f}, {-2.5f, y - 0.5f, 1.7f}};
  // Only the last joint is drawn in. The little finger, with length 0.5, ends at (-1.75, -4.35,
  // 2.75), halfway between its last two joints.
  finger[3] = glm::mix(finger[2], finger[3], length);
  return finger;
}

/// A finger that reaches up the far side of a fore-end at `z`.
Digit Raised(float z, float length) {
  const vec3 knuckle(-1.4f - 0.1f * (4 - z), -4, z);
  Digit finger = {knuckle, {-3.4f, -0.9f, z + 1.4f}, {-3.2f, 1.7f, z + 2}, {-2.2f, 3.5f, z + 2.2f}};
  // Shortens the finger in height alone, measured from its knuckle at y = -4: with length 0.8 the
  // tip stands at y = 2 instead of 3.5.
  for (vec3& joint : finger) joint.y = glm::mix(knuckle.y, joint.y, length);
  return finger;
}

Grasp GraspFor(Grip grip) {
  // The fist is the starting point, so Trigger changes just the forefinger and Cup adjusts what is
  // here; Cradle replaces it all.
  Grasp grasp{
      {2.2f, -2.6f, -6.6f},
      kX,
      {{{0.7f, -0.4f, -5.2f}, {-1.8f, 1.6f, -3.3f}, {-2.7f, 1.9f, -0.2f}, {-2.6f, 1.2f, 2.5f}}},
      {Curled(2.1f, 0.9f), Curled(0, 1), Curled(-2.05f, 0.9f), Curled(-3.95f, 0.5f)}};
  switch (grip) {
    case Grip::Fist:
      break;
    case Grip::Trigger:
      // The forefinger leaves the grip and passes through the guard at y = 2.9, bending round the
      // front of the blade that Trigger in fittings.cpp builds.
      grasp.fingers[0] = {
          {{3, 2.3f, 0.7f}, {2.6f, 2.9f, 4.6f}, {0.9f, 2.9f, 6.2f}, {-0.8f, 2.9f, 5.6f}}};
      break;
    case Grip::Cup:
      grasp.wrist = {5.2f, -3.8f, -4};
      grasp.thumb = {{{3.4f, -0.8f, -3}, {3.7f, 1, 0.2f}, {3.4f, 2.6f, 3.6f}, {2.7f, 3.5f, 6.4f}}};
      for (Digit& finger : grasp.fingers) {
        // Widens and shifts the fist so that it fits round another hand: the first knuckle goes
        // from (3, 2.1, 0.4) to (3.75, 0.495, 2.5).
        for (vec3& joint : finger) joint = joint * vec3(1.15f, 0.95f, 1) + vec3(0.3f, -1.5f, 2.1f);
      }
      break;
    case Grip::Cradle:
      grasp = {{3.4f, -6, -6.2f},
               {0.3f, -1, 0},
               {{{3.2f, -4.4f, -3.6f}, {3.6f, -2, -0.8f}, {3.2f, -0.2f, 1.9f}, {2.8f, 0.6f, 4.6f}}},
               {Raised(4.4f, 0.95f), Raised(2.3f, 1), Raised(0.2f, 0.95f), Raised(-1.7f, 0.8f)}};
      break;
  }
  return grasp;
}

/// The part of a digit that the glove leaves bare, with its nail.
Shape BareDigit(const Digit& digit, float radius, int triangles) {
  Clay skin(kSkin, {triangles, 0.22f});
  // The skin starts 0.45 of the way to the second joint, while the glove's finger reaches 0.55 and
  // is wider, so the bare end stays hidden inside it.
  skin.Add(Limb({{glm::mix(digit[0], digit[1], 0.45f), radius * 0.92f},
                 {digit[1], radius},
                 {glm::mix(digit[1], digit[2], 0.5f), radius * 0.88f},
                 {digit[2], radius * 0.93f},
                 {digit[3], radius * 0.8f}}));
  for (const vec3 joint : {digit[1], digit[2]})
    skin.Stain(sculpt::Ball(joint, radius * 1.1f), kKnuckle, 0.6f, 0.7f);
  return Sculpted(skin);
}

Shape Nail(const Digit& digit, vec3 outward) {
  const vec3 along = glm::normalize(digit[3] - digit[2]);
  // Takes away the part of `outward` that runs along the digit, so that the nail lies flat on it.
  // `outward` must not be parallel to the digit, or nothing is left to normalise.
  const vec3 out = glm::normalize(outward - along * glm::dot(outward, along));
  // Maps the rivet's +z to `out` and its y along the digit. The order of the cross product keeps
  // this a pure rotation, not a mirror.
  const glm::mat4 frame(glm::mat3(glm::cross(along, out), along, out));
  return Rivet(1)
      .Scaled({0.62f, 0.85f, 0.5f})
      .Transformed(frame)
      .At(digit[3] - along * 0.2f + out * 0.8f)
      .In({0xd4ac94, 0.5f, 0, 0.2f});
}

/// A row of stitches on `glove`, under the line between two points inside it, seen from `outward`.
Shape Stitches(const Clay& glove, vec3 from, vec3 to, vec3 outward) {
  constexpr float kPitch = 0.75f;
  // The pitch as a share of the line, so the two points must differ. A line of 3 gives steps of
  // 0.25 and four stitches, each covering 0.6 of its step. The last stitch may run slightly past
  // `to`.
  const float step = kPitch / glm::distance(from, to);
  auto onGlove = [&](float share) { return glove.Touch(glm::mix(from, to, share), -outward); };
  Shape row;
  for (float share = 0; share < 1; share += step) {
    row += Tube({onGlove(share), onGlove(share + 0.6f * step)}, 0.1f, {.sides = 3});
  }
  return row.In(Matte(0xc8b088, 0.2f));
}

Shape Seams(const Clay& glove, const Grasp& grasp) {
  const Digit& thumb = grasp.thumb;
  const vec3 thumbSide(thumb[1].x, 1.5f, -1);
  Shape seams = Stitches(glove, thumb[0], thumb[1], thumbSide);
  // Four fingers have three gaps, and i + 1 must stay within the array.
  for (size_t i = 0; i < 3; ++i) {
    const vec3 between = (grasp.fingers[i][0] + grasp.fingers[i + 1][0]) / 2.f;
    seams += Stitches(glove, glm::mix(grasp.wrist, between, 0.35f),
                      glm::mix(grasp.wrist, between, 0.85f), grasp.back);
  }
  return seams;
}

Shape Glove(const Grasp& grasp) {
  const auto& [wrist, back, thumb, fingers] = grasp;
  const vec3 across = glm::normalize(fingers[0][0] - fingers[3][0]);
  Clay glove(kLeather, {860, 0.22f});
  glove.Add(Limb({{wrist + across * 0.6f, 2.2f}, {wrist - across * 0.6f, 2.2f}}));
  for (const Digit& finger : fingers) {
    // The palm narrows toward the wrist: each root keeps 0.3 of its finger's distance from the
    // second finger. In a fist the roots lie 0.63, 0, -0.615 and -1.185 along `across`.
    const vec3 root = wrist + across * glm::dot(finger[0] - fingers[1][0], across) * 0.3f;
    glove.Add(Limb({{root, 1.8f}, {finger[0], 1.2f}}), 0.9f);
  }
  glove.Add(Limb({{wrist, 1.9f}, {thumb[0], 2.1f}, {thumb[1], 1.45f}}), 1);
  glove.Add(Limb({{thumb[1], 0.9f},
                  {glm::mix(thumb[0], fingers[0][0], 0.4f), 1.1f},
                  {fingers[0][0], 0.9f}}),
            1);
  glove.Add(sculpt::Drum({thumb[1], 1.45f}, {glm::mix(thumb[1], thumb[2], 0.3f), 1.45f}), 0.3f);
  for (const Digit& finger : fingers) {
    const auto knuckle = sculpt::Ball(finger[0] + back * 0.6f, 1);
    glove.Add(knuckle, 0.3f).Stain(knuckle, kScuffed, 0.7f);
    glove.Add(sculpt::Drum({finger[0], 1.15f}, {glm::mix(finger[0], finger[1], 0.55f), 1.2f}),
              0.15f);
  }
  glove.Stain(sculpt::Ball(thumb[1], 1.6f), kScuffed, 1.2f, 0.6f);
  glove.Wrinkle(0.13f, vec3(1.5f));
  // The seams come last because Stitches looks for the surface of the glove, which has to be
  // complete by then.
  return Sculpted(glove) + Seams(glove, grasp);
}

Shape Hand(Grip grip) {
  const Grasp grasp = GraspFor(grip);
  const Digit& thumb = grasp.thumb;
  // The thumb's first joint is inside the palm, so its bare digit is cut anew from the second
  // joint on, with an extra joint where the glove's thumb ends.
  Shape hand =
      Glove(grasp) +
      BareDigit({thumb[1], glm::mix(thumb[1], thumb[2], 0.3f), thumb[2], thumb[3]}, 1.18f, 200) +
      Nail(thumb, {thumb[3].x, 2, 0});
  for (const Digit& finger : grasp.fingers) hand += BareDigit(finger, 1.04f, 130);
  return hand;
}

/// Along +z from the wrist.
Shape Sleeve() {
  constexpr sculpt::Paint kCloth{engine::Rgb(kSerge), 0, 0, 0.8f};
  Clay cloth(kCloth.Shaded(0.8f), {800, 0.35f});
  // The two drums overlap between 25 and 26, so the cloth has no gap.
  cloth.Add(sculpt::Drum({{0, 0, 7}, 3.5f}, {{0, 0, 26}, 4.9f}))
      .Add(sculpt::Drum({{0, 0, 25}, 4.9f}, {{0, 0, 75}, 5.6f}));
  for (int fold = 0; fold < 5; ++fold) {
    const float z = 10.5f + 3.9f * static_cast<float>(fold);
    const vec3 tilt(90 + 24 * Jitter(fold), fold % 2 ? 20 : -16, 0);
    // The radius follows the taper of the sleeve: at z = 10.5 it is 3.69 where the cloth is about
    // 3.76, so each fold swells out of the surface.
    const auto ridge =
        sculpt::Hoop({0.5f * Jitter(fold + 3), 0.3f, z}, 2.9f + z * 0.075f, 0.85f).Turned(tilt);
    cloth.Add(ridge, 0.6f).Stain(ridge, kCloth.Shaded(1.2f), 1);
  }
  // The profile doubles back to give the cuff a turned edge. It reaches z = 8.3, over the start of
  // the cloth at 7, and so covers its open end.
  const Shape cuff =
      Spindle({{4.2f, 2.4f}, {3.6f, 3.3f}, {4.1f, 3.7f}, {7.8f, 4}, {8.3f, 3.4f}}, {.sides = 16})
          .Dented(0.18f, 2.5f)
          .In(Matte(kSerge));
  // The first move sets the distance from the axis, Facing then swings the button out to the side,
  // and the last move slides it along the cuff. In another order it would not sit on the cuff.
  const Shape button = Spindle({{0, 0.6f}, {0.25f, 0.6f}, {0.42f, 0}}, {.sides = 10})
                           .At(0, 0, 3.75f)
                           .Facing({1, 1, 0})
                           .At(0, 0, 6)
                           .In(kBrass);
  // The leather band runs to 1.3 and the skin from 1 to 4.6, where the cuff already covers it, so
  // each piece hides the end of the one before.
  const Shape wrist = Spindle({{-0.4f, 2.2f}, {0.2f, 2.75f}, {1.3f, 2.8f}, {1.3f, 2.3f}},
                              {.sides = 16, .bevel = 0.15f})
                          .In({0x46291c, 0.3f, 0, 0.5f, 0.6f, 0x9a7050}) +
                      Spindle({{1, 2.45f}, {4.6f, 2.7f}}).In({kFlesh, 0.15f, 0, 0.35f});
  return Sculpted(cloth) + cuff + button + wrist;
}

/// Strapped round the z axis, with its face up.
Shape Watch() {
  const Shape hands =
      Decal(Oblong(0.14f, 1)).At(0, 0.4f, 0) + Decal(Oblong(0.8f, 0.16f)).At(0.3f, 0, 0);
  const Shape face =
      Spindle({{0, 1.5f}, {0.6f, 1.5f}, {0.6f, 1.15f}}, {.sides = 10, .bevel = 0.15f}).In(kSteel) +
      Decal(Circle(1.2f, 10)).At(0, 0, 0.55f).In(Glowing(0xe8e0c0, 0.3f)) +
      hands.At(0, 0, 0.6f).In(kHollow);
  return face.Facing(kY).At(0, 2.6f, 0) +
         Spindle({{-0.7f, 2.5f}, {-0.6f, 2.8f}, {0.6f, 2.85f}, {0.7f, 2.5f}}).In(Matte(0x2c2620));
}

/// A right arm about the middle of its grip, swung round it by `yaw`, whose forearm runs toward
/// `elbow`.
Shape Arm(const Hold& hold, float yaw, vec3 elbow, const Shape& onWrist) {
  // Indexed by the value of Grip, so the order must be that of the enum, and a new grip needs its
  // hand added here.
  static const std::array kHands = {Hand(Grip::Trigger), Hand(Grip::Fist), Hand(Grip::Cup),
                                    Hand(Grip::Cradle)};
  static const Shape kSleeve = Sleeve();
  // The yaw applies first, about the upright grip, and the rake then tips hand and yaw together.
  const glm::mat4 rake = Turn(kX * hold.rake) * Turn(kY * yaw);
  // The wrist goes through the same turn as the hand, so the sleeve stays joined to the glove. The
  // sleeve itself follows only `elbow`.
  const vec3 wrist = rake * glm::vec4(GraspFor(hold.grip).wrist, 1);
  return kHands[static_cast<size_t>(hold.grip)].Transformed(rake) +
         (kSleeve + onWrist).Facing(elbow).At(wrist);
}

}  // namespace

Shape RightArm(const Hold& hold) { return Arm(hold, 0, {0.3f, -0.55f, -1}, {}).At(hold.at); }

Shape LeftArm(const Hold& hold) {
  const bool fist = hold.grip == Grip::Fist;
  const vec3 elbow(fist ? 1.15f : 0.85f, fist ? -0.95f : -0.7f, -1);
  // Yaw and elbow are given for a right arm, and the mirror then sends the elbow out to the left.
  // The move to hold.at comes after the mirror, or the x of the hold would change sign too. At 2.5
  // the watch sits on the bare skin between glove and cuff.
  return Arm(hold, fist ? -48 : 0, elbow, Watch().At(0, 0, 2.5f)).Scaled({-1, 1, 1}).At(hold.at);
}

}  // namespace art::arsenal
