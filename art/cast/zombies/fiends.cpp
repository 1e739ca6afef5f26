/*
 * Builds the Bat and the Ghoul, each from its own proportions to a finished model. Both go through
 * the same stages: head, hands and torso, then torn trousers with bare legs under them, then a
 * stance and its motion, with Build at the end. Blood and spines are placed on the torso's
 * surface, so they come after it. Wing is used by the Bat alone.
 */
#include "art/cast/body.h"
#include "art/cast/cast.h"
#include "art/cast/dead_head.h"
#include "art/cast/headgear.h"
#include "art/cast/manner.h"
#include "art/cast/palette.h"
#include "art/cast/wardrobe.h"
#include "art/cast/wounds.h"
#include "art/workshop/shapes/solids.h"

namespace art::cast {

using namespace sculpt;
using rig::Posture;

namespace {

// Makes one wing out of flat panels that fan out from the wrist, with a bone along each. The
// skeleton must have the "Wing" and "WingTip" joints, so the figure has to be made with `winged`
// set.
void Wing(Figure& figure, Side side, Paint skin) {
  const std::string inner = rig::Sided("Wing", side), outer = rig::Sided("WingTip", side);
  // Positions are written for one side, and this mirrors them in x for the other.
  const Vec3 flip(rig::Sign(side), 1, 1);
  const Vec3 root = figure.skeleton.Joint(inner), wrist = figure.skeleton.Joint(outer);
  const Vec3 flank = flip * Vec3(0.08f, 1.08f, -0.1f);
  // Listed in order from the outermost tip in to the body. Each neighbouring pair bounds one
  // panel, so a change of order would make panels cross.
  const Vec3 tips[] = {flip * Vec3(1.28f, 1.6f, -0.14f), flip * Vec3(1.04f, 1.17f, -0.16f),
                       flip * Vec3(0.6f, 1.02f, -0.18f), flank};

  Clay& web = figure.Layer(DeadSkin(0x8c5458), {150, 0.009f, 0.09f});
  shapes::Shape fingers =
      Horn({wrist, wrist + flip * Vec3(0, 0.1f, 0.03f), wrist + flip * Vec3(-0.04f, 0.17f, 0.08f)},
           0.022f, 3);
  web.On(inner).Add(Web(root, wrist, flank, 0.022f));
  // Four points make three panels. The flank only closes the last of them and gets no finger of
  // its own.
  for (size_t i = 0; i + 1 < std::size(tips); ++i) {
    const Vec3 edge = (tips[i] + tips[i + 1]) / 2.f;
    // The ball's centre lies 0.19 beyond the middle of the edge and its radius is 0.3, so it bites
    // 0.11 into the panel and leaves a curved rim between two fingers.
    const Form scallop = Ball(edge + glm::normalize(edge - wrist) * 0.19f, 0.3f);
    // The panel that ends at the flank moves with the inner bone, like the one beside the body,
    // while the others follow the tip. The exact comparison works because `flank` itself was
    // copied into the array.
    web.On(tips[i + 1] == flank ? inner : outer)
        .Add(Web(wrist, tips[i], tips[i + 1], 0.022f) - scallop);
    // A mix of 1.08 goes past the tip, so each finger sticks out of the web by 8 percent of its
    // length.
    fingers +=
        shapes::Tube({wrist, glm::mix(wrist, tips[i], 1.08f)}, 0.028f, {.sides = 4, .taper = 0.4f});
  }
  web.Stain(Ball(wrist, 0.3f), skin, 0.4f, 0.8f)
      .Stain(Blotches(Vec3(0.15f), 0.3f), kOldBlood, 0.08f, 0.6f);
  const shapes::Finish bone = shapes::Matte(0x60545c);
  figure.Fit(fingers.In(bone), outer, Figure::Seen::Far);
  figure.Fit(shapes::Tube({root, wrist}, 0.042f, {.sides = 5, .taper = 0.7f}).In(bone), inner,
             Figure::Seen::Far);
}

}  // namespace

/// A starved thing with leather wings, that hangs in the air with its talons ready.
engine::Model Bat() {
  Figure figure({.size = 0.86f,
                 .belly = 0.7f,
                 .arms = 0.75f,
                 .legs = 0.72f,
                 .bones = {.shoulder = 0.175f, .hip = 0.08f, .head = 1.35f, .winged = true}},
                kCrowd);
  const Paint skin = DeadSkin(0xb8b0bc);
  AddHead(figure, {.skin = skin,
                   .eyes = 0xffd820,
                   .gaunt = 0.8f,
                   .gape = 1.15f,
                   .grin = 1.1f,
                   .ears = 0.15f,
                   .fangs = 0.034f});
  AddHands(figure, {.skin = skin, .fingers = 1.25f, .claws = 0.05f});
  BareTorso(figure, {.skin = skin, .ribs = 1, .triangles = 620});
  // Naming the type picks the right overload of Wear.
  Soil(Wear(figure, Trousers{.cloth = Cloth(0x5c5050), .cuff = 0.66f, .tatters = 0.07f}));
  // The legs start at 0.76, which is 0.1 above the cuff and more than the 0.07 of its tatters, so
  // that skin and not a gap shows between the torn points.
  BareLegs(figure, skin, 0.76f);
  for (Side side : rig::kSides) Wing(figure, side, skin);

  const Posture stance = Posture{.back = {10, 0, 0}, .head = {-12, 0, 0}, .jaw = 6}.Arms(
      {.raise = 30, .spread = 22, .elbow = 75, .roll = 85, .wrist = 30, .curl = 25});
  // Bob and lurch are zero because the creature hangs in the air and has no steps to move its
  // weight.
  AnimateZombie(figure, {stance,
                         {.period = 0.9f,
                          .bob = 0,
                          .sway = 0.06f,
                          .lurch = 0,
                          .twist = 3,
                          .loll = 3,
                          .swing = {4, 4}},
                         Bite,
                         0.15f});
  return figure.Build();
}

/// Gorged on blood and no longer quite a man: all shoulders, spines and claws, loping near the
/// ground.
engine::Model Ghoul() {
  Figure figure({.size = 1.18f,
                 .chest = 1.3f,
                 .belly = 0.78f,
                 .arms = 1.15f,
                 .bones = {.shoulder = 0.225f,
                           .arm = 0.74f,
                           .neck = 0.11f,
                           .jut = 0.05f,
                           .head = 1.15f,
                           .hand = 1.45f}},
                kCrowd);
  const Paint skin = DeadSkin(0xd8c4bc);
  AddHead(figure, {.skin = skin,
                   .eyes = 0xff3820,
                   .gaunt = 0.9f,
                   .gape = 1.5f,
                   .grin = 1.3f,
                   .ears = 0.07f,
                   .fangs = 0.04f});
  // The hands are the colour of blood, and the first stain on the torso below carries it up past
  // the wrists, which hides the change of colour where the two layers meet.
  AddHands(figure, {.skin = kBlood, .fingers = 1.3f, .fan = 1.7f, .claws = 0.09f});

  Clay& flesh = BareTorso(figure, {.skin = skin, .ribs = 1, .muscle = 0.8f, .triangles = 780});
  flesh.Stain(Beyond({0.54f, 1.07f, 0}, {1, -0.6f, 0}).Paired(), kBlood, 0.2f)
      .Stain(Beyond({0, 1.4f, -0.06f}, {0, 0.4f, -1}), kBruise, 0.15f, 0.7f);
  Bleed(flesh, flesh.Touch({0, 1.4f, 0}), 0.08f, 0.3f);
  // Each entry holds x, y and length: three spines down the middle, then two mirrored pairs that
  // get shorter toward the shoulders. The first entry names the tuple type and the rest take it
  // from there.
  for (const auto& [x, y, length] : {std::tuple{0.f, 1.5f, 0.3f},
                                     {0.f, 1.38f, 0.36f},
                                     {0.f, 1.26f, 0.28f},
                                     {0.13f, 1.47f, 0.24f},
                                     {-0.13f, 1.47f, 0.24f},
                                     {0.24f, 1.46f, 0.16f},
                                     {-0.24f, 1.46f, 0.16f}}) {
    // Looking forward, Touch meets the back first. The extra 0.03 goes on into the body and buries
    // the root of the spine.
    const Vec3 root = flesh.Touch({x, y, 0}, engine::kForward) + Vec3(0, 0, 0.03f);
    // Offsets scale with length, and x takes part in them, so the side spines splay outward while
    // the middle ones stay straight. The first, 0.3 long, ends 0.135 above its root and 0.3 behind
    // it.
    figure.Fit(Horn({root, root + Vec3(x, 0.3f, -0.5f) * length,
                     root + Vec3(x * 2.5f, 0.45f, -1) * length},
                    0.032f, 4),
               "Chest", Figure::Seen::Far);
  }
  Soil(Wear(figure, Trousers{.cloth = Cloth(0x54484c), .cuff = 0.52f, .tatters = 0.09f}));
  // Starts 0.12 above the cuff, again more than the 0.09 of tatters.
  BareLegs(figure, skin, 0.64f);

  // The hips drop by 0.13 and the pelvis and back both bend, while the head turns the other way to
  // keep the face up.
  const Posture stance =
      Posture{.hips = {0, -0.13f, -0.12f},
              .pelvis = {18, 0, 0},
              .back = {28, 0, 0},
              .head = {-10, 0, 0},
              .jaw = 4}
          .Feet({{-0.08f, 0, 0.05f}, 0, 22}, {{0.08f, 0, -0.08f}, 0, 22})
          .Arms({.raise = 12, .spread = 30, .elbow = 42, .twist = 10, .roll = 70, .curl = 20});
  AnimateZombie(figure, {stance,
                         {.period = 1.08f,
                          .contact = 0.4f,
                          .lift = 0.17f,
                          .limp = 0.25f,
                          .bob = 0.045f,
                          .lurch = 0.04f,
                          .rock = 6,
                          .twist = 13,
                          .loll = 3,
                          .swing = {34, 34}}});
  return figure.Build();
}

}  // namespace art::cast
