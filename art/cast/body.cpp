/*
 * Models the trunk, arms, legs and hands of a figure in clay, sized by its physique and skeleton.
 * AddTrunk, AddPelvis, AddArm and AddLeg add forms to clay that is handed in, so flesh and
 * garments can share them, while BareTorso, BareArm, BareLegs and AddHands open layers of their
 * own and finish the surface. Order matters within BareTorso, because details find their place by
 * touching the clay built so far.
 */
#include "art/cast/body.h"

#include "art/cast/palette.h"
#include "art/cast/wounds.h"
#include "art/workshop/shapes/solids.h"

namespace art::cast {

using namespace sculpt;
using rig::Sided;
using rig::Sign;

namespace {

void CarveRibs(Clay& flesh, const Figure& figure, const Torso& torso) {
  const float width = figure.physique.bones.shoulder * 0.8f;
  for (float y : {1.2f, 1.25f, 1.3f}) {
    const Vec3 inner = flesh.Touch({0.04f, y + 0.035f, 0}),
               middle = flesh.Touch({width * 0.62f, y, 0});
    // Touched on a slant from the side, since the flank curves away from a touch made from the
    // front.
    const Vec3 outer = flesh.Touch({0, y + 0.01f, 0.02f}, {-1, 0, -1.2f});
    const Form hollow =
        Limb({{inner, 0.006f}, {middle, 0.011f * torso.ribs}, {outer, 0.008f}}).Paired();
    flesh.Cut(hollow, 0.01f).Stain(hollow, kBruise, 0.02f, 0.9f * torso.ribs);
  }
  const Form hunger =
      Egg(flesh.Touch({0, 1.1f, 0}) + Vec3(0, 0, 0.03f), {0.085f, 0.1f, 0.06f * torso.ribs});
  flesh.Cut(hunger, 0.03f).Stain(hunger, kBruise, 0.06f, 0.5f);
}

void AddPectorals(Clay& flesh, const Figure& figure, float muscle) {
  const float half = figure.physique.bones.shoulder * 0.37f;
  // The slab reaches as far sideways as its centre lies from the midline, so before it is turned
  // it just meets its mirror image. With muscle at 1.2 it is 0.0676 deep from the centre, and
  // sinking that centre 0.057 leaves about 0.011 standing proud.
  const Vec3 centre(half, 1.36f, flesh.Touch({half, 1.34f, 0}).z - 0.057f);
  flesh.On("Chest").Add(
      Brick(centre, {half, 0.068f, 0.058f + 0.008f * muscle}, 0.04f).Turned({-16, 20, 8}).Paired(),
      0.02f);
}

void AddMuscle(Clay& flesh, const Figure& figure, float muscle) {
  const Physique& is = figure.physique;
  const float width = is.bones.shoulder;

  flesh.On("Chest")
      .Add(Limb({{{width * 0.5f, 1.33f, -0.03f}, width * 0.36f},
                 {{0.06f * is.belly, 1.14f, -0.01f}, 0.06f}})
               .Paired(),
           0.04f)

      .Add(Egg({0, 1.46f, -0.08f}, {width * 0.8f, 0.15f * muscle, 0.13f * muscle}), 0.05f);
  for (Side side : rig::kSides) {
    auto on = [&](float along, float z) {
      return figure.skeleton.OnArm(side, along) + Vec3(0, 0, z * is.arms);
    };
    flesh.On(Sided("Shoulder", side))
        .Add(Limb({{on(0, 0), 0.062f * is.arms}, {on(0.3f, 0), 0.05f * is.arms}}), 0.012f);
    flesh.On(Sided("UpperArm", side))
        .Add(Limb({{on(0.55f, 0.014f), 0.044f * is.arms}, {on(0.72f, 0.014f), 0.038f * is.arms}}),
             0.008f);
  }
}

void AddHand(Figure& figure, Side side, const Hands& hands) {
  // Flips the sideways offsets, so one set of numbers, in the space of the hand, serves both
  // sides.
  const float in = -Sign(side);
  const engine::Pose space = figure.skeleton.HandSpace(side);
  Clay& hand = figure.Layer(hands.skin, {240, 0.004f, 0.008f}).At(space);
  hand.On(Sided("Forearm", side)).Add(Egg({0, 0.02f, 0}, {0.018f, 0.036f, 0.022f}));
  hand.On(Sided("Hand", side))
      .Add(Brick({0, -0.048f, 0}, {0.014f, 0.044f, 0.038f}, 0.013f), 0.02f)
      .Add(Limb({{{in * 0.006f, -0.025f, 0.026f}, 0.017f},
                 {{in * 0.022f, -0.055f, 0.056f}, 0.012f},
                 {{in * 0.04f, -0.09f, 0.06f}, 0.008f}}),
           0.01f);
  shapes::Shape claws;
  for (float z : {0.029f, 0.01f, -0.01f, -0.029f}) {
    // Longest near z = 0.005, so the fingers differ: the factors are about 0.85, 0.97, 0.91 and
    // 0.79 in the order of the loop.
    const float length = hands.fingers * (1 - 9 * std::abs(z - 0.005f) * 0.7f);
    const Vec3 joint(in * 0.006f, -0.085f - 0.048f * length, z * hands.fan);
    // Past the joint the finger keeps spreading by half of what fan has over 1. A fan of 1.5 takes
    // a finger from z at the knuckle to 1.5z at the joint and 1.75z at the tip, while 1 keeps it
    // straight.
    const Vec3 tip = joint + Vec3(in * 0.028f * length, -0.036f * length, z * (hands.fan - 1) / 2);
    hand.On(Sided("Fingers", side))
        .Add(Limb({{{0, -0.088f, z}, 0.0105f}, {joint, 0.0098f}, {tip, 0.007f}}), 0.004f);
    claws += Horn({tip, tip + Vec3(in * 0.3f, -0.4f, 0) * hands.claws,
                   tip + Vec3(in * 0.85f, -0.6f, 0) * hands.claws},
                  0.009f, 3);
  }
  if (hands.bloody) {
    Rot(hand, 0.04f).Stain(Below(-0.13f).Ragged(0.03f, 0.025f), kOldBlood, 0.08f, 0.9f);
  }
  // The talons are modelled in the same space as the clay hand, so they need that space here to
  // land on the fingertips.
  if (hands.claws > 0) figure.Fit(claws, Sided("Fingers", side), Figure::Seen::Far, space);
}

}  // namespace

void AddTrunk(Clay& clay, const Figure& figure, float ease) {
  const Physique& is = figure.physique;
  const float width = is.bones.shoulder;
  // Counts only the belly beyond 1, so a thin figure is not pushed backward. At 1.65 the paunch is
  // 0.65, which moves the egg 0.052 forward and deepens it to about 0.18 before ease.
  const float paunch = std::max(is.belly - 1, 0.f);
  clay.On("Spine").Add(Egg({0, 1.09f, 0.005f + paunch * 0.08f},
                           Vec3(0.035f + 0.108f * is.belly, 0.15f + paunch * 0.06f,
                                0.098f * is.belly + paunch * 0.03f) +
                               ease),
                       0.05f);
  clay.On("Chest")
      .Add(Egg({0, 1.31f, 0}, Vec3(width * 0.86f, 0.17f, 0.115f * is.chest) + ease), 0.05f)
      .Add(Limb({{{0.02f, 1.47f, -0.04f}, 0.05f + ease},
                 {{width - 0.04f, 1.415f, -0.015f}, 0.044f + ease}})
               .Paired(),
           0.04f);
}

void AddPelvis(Clay& clay, const Figure& figure, float ease) {
  const Physique& is = figure.physique;
  clay.On("Hips").Add(
      Egg({0, 0.96f, -0.005f},
          Vec3(is.bones.hip + 0.05f * is.belly, 0.11f, 0.05f + 0.055f * is.belly) + ease),
      0.04f);
}

void AddArm(Clay& clay, const Figure& figure, Side side, float ease, const Form& within) {
  // thickening says how much of the physique's arm thickness applies. The wrist passes 0, so it
  // follows the size of the hand instead: with arms at 2.1 and hand at 1.9 the elbow is about 0.08
  // thick and the wrist about 0.049.
  auto knot = [&](float along, float radius, float thickening = 1) {
    return Knot{figure.skeleton.OnArm(side, along),
                radius * glm::mix(1.f, figure.physique.arms, thickening) + ease};
  };
  clay.On(Sided("Shoulder", side))
      .Add(Limb({knot(0.04f, 0.046f), knot(0.16f, 0.05f)}) & within, 0.025f);
  clay.On(Sided("UpperArm", side))
      .Add(Limb({knot(0.36f, 0.047f), knot(1, 0.038f)}) & within, 0.015f);
  clay.On(Sided("Forearm", side))
      .Add(Limb({knot(1.08f, 0.038f), knot(1.3f, 0.043f),
                 knot(1.95f, 0.026f * figure.physique.bones.hand, 0)}) &
               within,
           0.008f);
}

void AddLeg(Clay& clay, const Figure& figure, Side side, float ease, const Form& within) {
  auto knot = [&](float along, float radius) {
    return Knot{figure.skeleton.OnLeg(side, along), radius * figure.physique.legs + ease};
  };
  clay.On(Sided("Thigh", side))
      .Add(Limb({knot(0.1f, 0.076f), knot(0.5f, 0.068f), knot(1, 0.048f)}) & within, 0.015f);
  clay.On(Sided("Shin", side))
      .Add(Limb({knot(1.03f, 0.047f), knot(1.3f, 0.052f), knot(1.95f, 0.03f)}) & within, 0.008f);
}

Clay& BareTorso(Figure& figure, const Torso& torso) {
  Clay& flesh = figure.Layer(torso.skin, {torso.triangles, 0.008f});
  AddTrunk(flesh, figure, 0);
  // Negative ease draws the hips in, so that a garment over the same form with an ease of 0 or
  // more encloses them.
  AddPelvis(flesh, figure, -0.012f);
  // Ribs take precedence: a torso with both ribs and muscle gets no pectorals, but still gets the
  // shoulders and arms of AddMuscle below.
  if (torso.ribs > 0) {
    const Vec3 collar = flesh.Touch({0.025f, 1.44f, 0});
    flesh.On("Chest").Add(
        Limb({{collar, 0.011f}, {{figure.physique.bones.shoulder - 0.02f, 1.46f, 0.02f}, 0.012f}})
            .Paired(),
        0.012f);
    CarveRibs(flesh, figure, torso);
  } else if (torso.muscle > 0) {
    AddPectorals(flesh, figure, torso.muscle);
  }
  // The arms go on after the ribs or pectorals, so that the touches made for those meet the trunk
  // and not an arm.
  for (Side side : rig::kSides) AddArm(flesh, figure, side, 0, Above(0));
  if (torso.muscle > 0) AddMuscle(flesh, figure, torso.muscle);
  return Rot(flesh, 0.11f);
}

void BareArm(Figure& figure, Side side, Paint skin, float sleeve) {
  constexpr float kUnderSleeve = 0.25f;
  // The radius of a ball about the wrist that keeps the arm from a quarter unit above the sleeve's
  // end, so no gap shows at the hem. One unit along is half the arm: a sleeve of 1.5 on an arm of
  // 0.7 gives 0.75 * 0.35, about 0.26.
  const float length = (2 + kUnderSleeve - sleeve) * figure.physique.bones.arm / 2;
  Clay& arm = figure.Layer(skin, {110, 0.008f});
  AddArm(arm, figure, side, 0, Ball(figure.skeleton.OnArm(side, 2), length));
  Rot(arm, 0.07f);
}

Clay& BareLegs(Figure& figure, Paint skin, float height) {
  Clay& legs = figure.Layer(skin, {200, 0.009f});
  for (Side side : rig::kSides) {
    const float x = figure.skeleton.OnLeg(side, 2).x;
    AddLeg(legs, figure, side, 0, Below(height));
    legs.On(Sided("Foot", side))
        .Add(Limb({{{x, 0.04f, -0.025f}, 0.036f}, {{x, 0.03f, 0.08f}, 0.032f}}), 0.03f)
        .Add(Egg({x, 0.018f, 0.12f}, {0.05f * figure.physique.legs, 0.022f, 0.065f}), 0.02f);
  }
  return Rot(legs, 0.1f).Stain(Below(0.1f), kMud, 0.25f, 0.8f);
}

void AddHands(Figure& figure, const Hands& hands) {
  for (Side side : rig::kSides) AddHand(figure, side, hands);
}

shapes::Shape Horn(const std::vector<Vec3>& path, float radius, int sides) {
  // Measured straight from end to end, not along the curve. The path must not be empty, as both
  // ends are read unchecked.
  const float length = glm::distance(path.front(), path.back());
  return shapes::Tube(path, radius, {.sides = sides, .taper = 0.04f})
      .In(kIvory)
      .Stained(0x3a241c, [&](const shapes::Vertex& vertex) {
        // The dark stain is 0.95 at the root, falls with distance and runs out at about nine
        // tenths of the length, leaving the tip plain ivory.
        return 0.95f - 1.05f * glm::distance(vertex.at, path.front()) / length;
      });
}

}  // namespace art::cast
