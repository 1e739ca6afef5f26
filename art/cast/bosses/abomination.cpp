/*
 * Builds one boss model: a clay body with horns, spines, boils and a burst chest fitted onto it,
 * then a stance and animation. Abomination makes the head, hands and torso first, then passes the
 * torso's clay to Spines, Boils and BurstChest, which touch it to find where their parts belong.
 * Solid parts are tied to a named bone or pinned to clay, and so are separate from the flesh,
 * whereas stains and gashes change the clay itself. Build comes last, once all parts and the
 * animation are in place.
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

// Shared by the eyes, the three extra eyes and the heart, so a change here keeps their glow alike.
constexpr uint32_t kVenom = 0xc8ff48;

void HornedHead(Figure& figure, Paint skin) {
  Clay& head = AddHead(figure, {.skin = skin,
                                .eyes = kVenom,
                                .gaunt = 1,
                                .gape = 1.9f,
                                .grin = 1.55f,
                                .ears = 0.08f,
                                .fangs = 0.052f});
  head.Stain(Above(0.03f), kBone, 0.05f, 0.8f);
  // Three extra eyes on the brow, two side by side and one above. Each spot is touched once, and
  // the same point serves the dark socket and the eye pinned in it, so the two cannot drift apart.
  for (Vec3 at : {Vec3(0.02f, 0.052f, 0), Vec3(-0.02f, 0.052f, 0), Vec3(0, 0.078f, 0)}) {
    const Vec3 on = head.Touch(at);
    head.Stain(Ball(on, 0.014f), kGullet, 0.01f);
    figure.Pin(shapes::Ball({0.008f, 0.007f, 0.006f}, 7).In(shapes::Glowing(kVenom)), head, on);
  }
  const auto horn = Horn({{0.045f, 0.07f, 0},
                          {0.11f, 0.1f, -0.02f},
                          {0.18f, 0.1f, 0},
                          {0.23f, 0.14f, 0.05f},
                          {0.235f, 0.21f, 0.1f},
                          {0.19f, 0.28f, 0.13f}},
                         0.036f, 8);
  figure.FitToHead(horn.Paired(), "Hat");
  // Fitted to the jaw and not to the hat, so these tusks move with the mouth.
  figure.FitToHead(
      Horn({{0.045f, -0.13f, 0.04f}, {0.085f, -0.12f, 0.085f}, {0.095f, -0.06f, 0.12f}}, 0.014f)
          .Paired(),
      "Jaw");
}

/// The ribs have burst outward, and the heart glows behind them.
void BurstChest(Figure& figure, Clay& flesh) {
  // Taken before Gash opens the chest, because a touch afterwards could land at the bottom of the
  // wound. The ember's place is reckoned from this point on the whole skin.
  const Vec3 heart = flesh.Touch({0, 1.25f, 0});
  for (float y : {1.14f, 1.2f, 1.26f, 1.32f}) {
    // The roots stand widest at y = 1.26, with x = 0.125, and draw in to 0.11 at 1.2 and 1.32 and
    // to 0.095 at 1.14. Setting them 0.02 back buries the blunt ends in flesh.
    const Vec3 root = flesh.Touch({0.125f - std::abs(y - 1.26f) * 0.25f, y, 0}) - Vec3(0, 0, 0.02f);
    figure.Fit(Horn({root, root + Vec3(0.005f, 0, 0.07f), root + Vec3(-0.03f, -0.01f, 0.115f),
                     root + Vec3(-0.08f, -0.03f, 0.13f)},
                    0.018f)
                   .Paired(),
               "Chest");
  }
  Bleed(flesh, flesh.Touch({0, 1.12f, 0}), 0.06f, 0.2f);
  Gash(flesh, heart, {0.1f, 0.13f, 0.1f});
  // Centred 0.06 behind the old skin with a depth of 0.055, the ember stops 0.005 short of it and
  // so sits inside the wound. Its far side is darkened, and the bright core is stained last,
  // around the point nearest the viewer.
  figure.Layer(Ember(kVenom), {60, 0.008f})
      .On("Chest")
      .Add(Egg(heart - Vec3(0, 0, 0.06f), {0.055f, 0.07f, 0.055f}).Ragged(0.01f, 0.03f))
      .Stain(Beyond(heart - Vec3(0, 0, 0.035f), {0, 0, -1}), Ember(0x305010), 0.04f)
      .Stain(Ball(heart, 0.03f), Ember(0xffffd0), 0.04f);
}

void Spines(Figure& figure, Clay& flesh) {
  for (int i = 0; i < 14; ++i) {
    // Each spine takes three indices of its own, so its place across, its height and its length do
    // not share a number.
    const float x = 0.27f * shapes::Jitter(i * 3), y = 1.42f + 0.09f * shapes::Jitter(i * 3 + 1);
    // Spines shorten away from the backbone: before jitter, 0.42 at x = 0 and 0.32 at x = 0.25.
    const float length = 0.42f - 0.4f * std::abs(x) + 0.1f * shapes::Jitter(i * 3 + 2);
    // Touching in the forward direction meets the back instead of the chest. The step of 0.04
    // forward then sinks the root into the flesh.
    const Vec3 root = flesh.Touch({x, y, 0}, engine::kForward) + Vec3(0, 0, 0.04f);
    figure.Fit(Horn({root, root + Vec3(x, 0.3f, -0.45f) * length,
                     root + Vec3(x * 2.6f, 0.8f, -0.75f) * length},
                    0.04f, 6),
               "Chest");
  }
  for (Side side : rig::kSides) {
    const Vec3 out(rig::Sign(side), 1, 1);
    for (float along : {0.1f, 0.35f, 1.15f, 1.45f}) {
      // This point is on the line of the bone, not on the skin, so the arm's own thickness hides
      // the base of the spine.
      const Vec3 root = figure.skeleton.OnArm(side, along);
      const auto spine = Horn(
          {root, root + out * Vec3(0.1f, 0.12f, -0.02f), root + out * Vec3(0.12f, 0.26f, -0.03f)},
          0.045f, 6);
      figure.Fit(spine, rig::Sided(along < 1 ? "Shoulder" : "Forearm", side));
    }
  }
}

void Boils(Figure& figure, Clay& flesh) {
  for (const auto& [x, y, radius] : {std::tuple{0.29f, 1.47f, 0.03f},
                                     {0.37f, 1.36f, 0.024f},
                                     {0.33f, 1.43f, 0.018f},
                                     {-0.46f, 1.27f, 0.028f},
                                     {-0.41f, 1.35f, 0.02f},
                                     {-0.48f, 1.2f, 0.02f}}) {
    const Vec3 on = flesh.Touch({x, y, 0});
    flesh.Stain(Ball(on, radius * 1.6f), kGore, 0.04f);
    figure.Pin(shapes::Ball(Vec3(radius), 10)
                   .In({.colour = 0xa8b848, .gloss = 1, .glow = 0.2f})
                   .Stained(0x701c18,
                            [radius = radius](const shapes::Vertex& vertex) {
                              // Nothing at the front, where z equals the radius, and full at the
                              // sides, where z is 0: a pale head with a red rim.
                              return 1 - vertex.at.z / radius;
                            }),
               flesh, on);
  }
}

}  // namespace

/// The camp's last experiment: horns, five eyes, and arms that reach the ground.
engine::Model Abomination() {
  Figure figure({.size = 1.92f,
                 .chest = 1.75f,
                 .belly = 1.1f,
                 .arms = 1.7f,
                 .legs = 1.55f,
                 .bones = {.shoulder = 0.3f,
                           .hip = 0.125f,
                           .arm = 0.86f,
                           .neck = 0.09f,
                           .jut = 0.13f,
                           .head = 1.35f,
                           .hand = 1.9f}},
                kStar);
  const Paint skin = BossSkin(0xc4c0b4);
  HornedHead(figure, skin);
  AddHands(figure, {.skin = kOldBlood, .fingers = 1.25f, .fan = 1.7f, .claws = 0.1f});
  // With ribs above 0 BareTorso carves ribs and leaves out the pectorals, so the muscle here
  // thickens only the shoulders, arms and upper back.
  Clay& flesh = BareTorso(figure, {.skin = skin, .ribs = 1, .muscle = 1.05f, .triangles = 1200});
  flesh.Wrinkle(0.005f, Vec3(0.04f))
      .Stain(Beyond({0.72f, 0.98f, 0}, {1, -0.6f, 0}).Paired(), kOldBlood, 0.3f)
      .Stain(Beyond({0, 1.47f, 0}, {0, 1, -0.8f}).Ragged(0.05f, 0.05f), kBruise, 0.12f, 0.85f)
      .Stain(Blotches({0.035f, 0.09f, 0.035f}, 0.28f), kBruise, 0.02f, 0.7f);
  Spines(figure, flesh);
  Boils(figure, flesh);
  BurstChest(figure, flesh);
  Soil(Wear(figure,
            Trousers{.cloth = Cloth(0x54565c), .cuff = 0.56f, .tatters = 0.08f, .ease = 0.03f}));
  // BareLegs has already muddied the feet below 0.1, and the blood goes over that and higher.
  BareLegs(figure, skin, 0.68f).Stain(Below(0.25f), kOldBlood, 0.3f, 0.9f);
  for (Side side : rig::kSides) {
    const auto talon = Horn({{0, 0.03f, 0.14f}, {0, 0.04f, 0.21f}, {0, 0, 0.27f}}, 0.022f);
    const float x = figure.skeleton.OnLeg(side, 2).x;
    // The copies step from the first one, so starting 0.045 to the side centres the three on the
    // foot. Their roots at z = 0.14 lie inside the toes, which reach 0.185 in BareLegs.
    figure.Fit(talon.Repeated(3, {0.045f, 0, 0}).At(x - 0.045f, 0, 0), rig::Sided("Foot", side));
  }

  const Posture stance =
      Posture{.hips = {0, -0.24f, -0.16f},
              .pelvis = {10, 0, 0},
              .back = {27, 0, 0},
              .head = {4, 0, 0},
              .jaw = 3}
          .Feet({{-0.16f, 0, 0.08f}, 0, 28}, {{0.16f, 0, -0.08f}, 0, 28})
          .Arms({.raise = 4, .spread = 36, .elbow = 58, .twist = 15, .roll = 65, .curl = 20});
  AnimateBoss(figure, {.stance = stance, .blow = Claw});
  return figure.Build();
}

}  // namespace art::cast
