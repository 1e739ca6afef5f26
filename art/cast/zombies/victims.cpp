/*
 * Sculpts five zombies told apart by their wounds and loads. Each model starts from its
 * proportions, gains a head, hands and a clothed or bare body, then takes a stance and a gait, and
 * ends with Build. Wounds, straps and stitches are placed on the Clay of a head, garment or torso,
 * so they come after it. Props that sit on an arm or shoulder take their place from the figure's
 * skeleton and so follow its proportions. Kamikaze also gives names to its explosives and to the
 * end of their fuse.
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

/// A leather cuff, with the end of the strap that once tied it to a table.
shapes::Shape Restraint() {
  // The radius grows a little along the cuff, then drops to 0.02 at the same height of 0.05. That
  // makes a flat rim which narrows the hollow round the arm.
  const auto cuff =
      shapes::Lathe({{0.005f, 0.033f}, {0.05f, 0.035f}, {0.05f, 0.02f}}, {.sides = 6});
  const auto end = shapes::Beam({0, 0.03f, -0.03f}, {0, -0.05f, -0.11f}, {0.03f, 0.005f});
  return (cuff + end).In(shapes::Matte(0x54361e));
}

// Lays a curved plate over each shoulder and pins two bolts to it. The places come from the
// skeleton and follow the shoulder width set in the Figure, but the plates' size is fixed. Each
// plate belongs to its own side's Shoulder part and moves with it.
void BoilerPlates(Figure& figure) {
  for (Side side : rig::kSides) {
    const Vec3 shoulder = figure.skeleton.OnArm(side, 0.08f);
    // The dome is an egg cut by a plane through the shoulder, and the part outward and above is
    // kept. Sign turns the slant over for the other side; without it both plates would lean the
    // same way.
    const Form dome = Egg(shoulder + Vec3(0, 0.02f, 0), {0.145f, 0.125f, 0.135f}) &
                      Beyond(shoulder, {rig::Sign(side) * 0.55f, 1, 0});
    Clay& plate =
        figure.Layer(Plate(0x54585e), {70, 0.01f}).On(rig::Sided("Shoulder", side)).Add(dome);
    plate.Stain(Blotches(Vec3(0.07f), 0.25f), kRust, 0.04f);
    const auto bolt =
        shapes::Spindle({{-0.01f, 0.022f}, {0.07f, 0}}, {.sides = 4}).In(shapes::kSteel);
    // These points lie inside the dome, whose egg reaches 0.145 above the shoulder, so Touch has
    // to bring each bolt to the surface. The x offsets are the same on both shoulders and are not
    // mirrored.
    for (float x : {-0.04f, 0.05f}) {
      figure.Pin(bolt, plate, plate.Touch(shoulder + Vec3(x, 0.06f, 0), {0, -1, -0.5f}));
    }
  }
}

shapes::Shape Dynamite() {
  const auto stick = shapes::Rod({0, -0.095f, 0}, {0, 0.095f, 0}, 0.024f, {.sides = 5})
                         .In(shapes::Matte(0xb82818, 0.7f));
  // Three sticks at steps of 0.046 are moved back by one step, to -0.046, 0 and 0.046. Each is
  // 0.048 thick, so neighbours just meet, and the band of 0.145 goes round the 0.14 that they take
  // up.
  const auto bundle = stick.Repeated(3, {0.046f, 0, 0}).At(-0.046f, 0, 0) +
                      shapes::Box({0.145f, 0.035f, 0.054f}).In(shapes::Matte(0xd8c898));
  // At 0.08 from the middle the hoop has a radius of 0.17, where the keg's slope gives about
  // 0.1655, so it shows above the paint. Pairing over y makes the second hoop, on the other half.
  const auto keg =
      shapes::Lathe({{-0.22f, 0}, {-0.22f, 0.14f}, {0, 0.18f}, {0.22f, 0.14f}, {0.22f, 0}},
                    {.sides = 9})
          .In(shapes::Paint(0xa02c1c)) +
      shapes::Lathe({{0.08f, 0.17f}, {0.13f, 0.161f}}, {.sides = 9})
          .Paired(shapes::kY)
          .In(shapes::Paint(0xe0c040));
  // The fuse is written straight in the figure's space and does not move with the keg. Its first
  // point is the keg's top: 1.44 + 0.22 is 1.66. Its last point is also the spark's place and is
  // given again for Fuse in Kamikaze, so the three must change together.
  const auto fuse =
      shapes::Tube({{0, 1.66f, -0.3f}, {0.02f, 1.8f, -0.3f}, {0.1f, 1.9f, -0.27f}}, 0.008f,
                   {.sides = 3})
          .In(kThread) +
      shapes::Ball(Vec3(0.03f), 5).At(0.1f, 1.9f, -0.27f).In(shapes::Glowing(0xffd060));
  return bundle.Turned(0, 26, 8).At(0.082f, 1.32f, 0.115f).Paired() +
         keg.Turned(-6, 0, 0).At(0, 1.44f, -0.28f) + fuse;
}

}  // namespace

/// A volunteer who got off the operating table: sewn up, wired, and dragging a ruined leg.
engine::Model TestSubject() {
  Figure figure(
      {.belly = 0.95f, .arms = 0.95f, .legs = 0.95f, .bones = {.shoulder = 0.185f, .head = 1.2f}},
      kCrowd);
  const Paint skin = DeadSkin(0xb4c098);
  Clay& head = AddHead(figure, {.skin = skin, .gaunt = 0.8f, .gape = 1.1f});
  Suture(figure, head, {-0.05f, 0.05f}, {0.02f, 0.085f}, 5);
  Gash(head, {0.05f, 0.092f, 0.03f}, {0.03f, 0.022f, 0.034f});
  // The bolts stand out sideways from 0.06 to 0.092. The drip made further down starts at 0.09,
  // just inside the end of one of them.
  figure.FitToHead(shapes::Rod({0.06f, 0.04f, 0.02f}, {0.092f, 0.043f, 0.02f}, 0.011f, {.sides = 5})
                       .In(shapes::kIron)
                       .Paired());
  AddHands(figure, {skin});

  Clay& gown = Soil(Wear(figure, Jacket{.cloth = Cloth(0xc4d4d4),
                                        .hem = 0.62f,
                                        .sleeves = {0.75f, 1.3f},
                                        .tatters = 0.07f,
                                        .skin = skin}));
  // The blood starts at 1.17, low on an opening centred at 1.25, and so runs down from it. The
  // straps at 1.09 and 1.36 pass below and above the opening.
  OpenRibs(figure, gown, {0.06f, 1.25f}, {0.058f, 0.07f});
  Bleed(gown, gown.Touch({0.06f, 1.17f, 0}), 0.05f, 0.34f);
  for (float height : {1.09f, 1.36f}) Strap(figure, gown, height);
  // The legs reach up to 0.8, which is 0.18 above the gown's hem, so no gap shows under it. Beyond
  // limits the slanting bandage to one leg; without it the band would go round both.
  BareLegs(figure, skin, 0.8f)
      .Print(Band({0, 0.36f, 0}, {0.3f, 1, 0}, 0.16f) & Beyond(Vec3(0), engine::kRight),
             Cloth(0xc8b898));
  const auto drip =
      shapes::Tube({{0.09f, 0.043f, 0.02f}, {0.125f, 0.01f, 0.01f}, {0.12f, -0.1f, -0.02f}}, 0.004f,
                   {.sides = 3});
  figure.FitToHead(drip.In(shapes::Matte(0x902018)));
  // Restraint is modelled round its own origin, so HandSpace supplies the frame that sets it on
  // each arm, and the sided Forearm part makes it move with that arm.
  for (Side side : rig::kSides) {
    figure.Fit(Restraint(), rig::Sided("Forearm", side), Figure::Seen::Near,
               figure.skeleton.HandSpace(side));
  }

  const Posture stance =
      Posture{.hips = {0, -0.05f, 0}, .back = {20, 10, -13}, .head = {-8, 0, -22}}
          .Left({.raise = 76, .spread = 14, .elbow = 22, .roll = 80, .wrist = 14})
          .Right({.raise = 4, .spread = 10, .elbow = 10, .roll = 60});
  // The limp is 0.9 against 0.1 for Infantryman, for the ruined leg. The raised left arm swings by
  // 7 and the hanging right one by 20.
  AnimateZombie(
      figure,
      {stance, {.period = 0.88f, .limp = 0.9f, .lurch = 0.035f, .loll = 9, .swing = {7, 20}}});
  return figure.Build();
}

/// The heavy: an engine's fireman, swollen to bursting and hung with boiler plate. He waddles.
engine::Model Stoker() {
  Figure figure({.size = 1.22f,
                 .chest = 1.6f,
                 .belly = 1.9f,
                 .arms = 1.7f,
                 .legs = 1.5f,
                 .bones = {.shoulder = 0.28f,
                           .hip = 0.14f,
                           .arm = 0.62f,
                           .neck = 0.07f,
                           .jut = 0.09f,
                           .head = 1.15f,
                           .hand = 1.6f}},
                kCrowd);
  const Paint skin = DeadSkin(0xccc0a4);
  // A gaunt below zero goes the other way from Officer's 1 and fills the face out.
  AddHead(figure, {.skin = skin,
                   .eyes = 0xffa040,
                   .gaunt = -0.9f,
                   .gape = 0.9f,
                   .grin = 1.2f,
                   .hasNose = true,
                   .hasBothEyes = false});
  PeakedCap(figure, Cloth(0x4c5460), Cloth(0x383e48), 0.15f);
  AddHands(figure, {.skin = skin, .fingers = 0.9f, .fan = 1.25f});

  // With no garment above the waist, this bare torso is the clay that the soot, stitches, gash,
  // blood and braces all go on.
  Clay& flesh = BareTorso(figure, {.skin = skin, .muscle = 0.8f, .triangles = 700});
  flesh.Stain(Blotches(Vec3(0.14f), 0.32f), kSoot, 0.05f, 0.65f);
  Suture(figure, flesh, {-0.06f, 1.27f}, {0.06f, 1.0f}, 6);
  Gash(flesh, flesh.Touch({-0.12f, 1.06f, 0}), {0.045f, 0.055f, 0.03f});
  Bleed(flesh, flesh.Touch({0.03f, 1.42f, 0}), 0.06f, 0.16f);
  Braces(flesh, kBrownLeather, 0.17f);
  BoilerPlates(figure);
  Soil(Wear(figure, Trousers{.cloth = Cloth(0x586478), .ease = 0.022f}, {kBrownLeather, 0.24f}));

  const Posture stance =
      Posture{.hips = {0, -0.07f, 0}, .back = {7, 0, 0}, .head = {0, 0, 4}}
          .Feet({{-0.05f, 0, 0}, 0, 20}, {{0.05f, 0, 0}, 0, 20})
          .Arms({.raise = 8, .spread = 30, .elbow = 35, .twist = 20, .roll = 50, .curl = 50});
  AnimateZombie(figure, {stance,
                         {.speed = 1.4f,
                          .period = 1.1f,
                          .contact = 0.58f,
                          .lift = 0.1f,
                          .bob = 0.03f,
                          .sway = 0.075f,
                          .rock = 8,
                          .twist = 12,
                          .swing = {18, 18}},
                         Maul,
                         0.1f});
  return figure.Build();
}

/// A village woman with a broken neck, who scurries along wailing, her hands held out.
engine::Model Widow() {
  Figure figure({.size = 0.95f,
                 .chest = 0.95f,
                 .belly = 0.8f,
                 .arms = 0.75f,
                 .legs = 0.8f,
                 .bones = {.shoulder = 0.16f, .head = 1.18f, .hand = 1.05f}},
                kCrowd);
  const Paint skin = DeadSkin(0xc8ccc8), shawl = Cloth(0x84403c);
  Clay& head = AddHead(figure, {.skin = skin,
                                .eyes = 0xc0e0ff,
                                .gaunt = 0.7f,
                                .gape = 1.45f,
                                .grin = 0.85f,
                                .hasNose = true,
                                .drools = false});
  // The eggs are thin and upright, 0.006 by 0.032, so they print narrow streaks below the eyes,
  // from about y -0.003 down to -0.067.
  head.Print(Egg({0.036f, -0.035f, 0.07f}, {0.006f, 0.032f, 0.04f}).Paired(), kOldBlood);
  // The added limb tapers from 0.04 to 0.008 and gives the shawl a tail behind the head.
  Hood(figure, shawl, 0.014f)
      .Add(Limb({{{0, 0.06f, -0.09f}, 0.04f}, {{0, -0.06f, -0.17f}, 0.008f}}), 0.03f);
  // Each lock starts at x 0.004 with a radius of 0.014, so the two overlap at the parting and
  // leave no gap. They then run down past the face to y -0.17.
  OnSkull(figure, Hair(0x383430), 120)
      .Add(Limb({{{0.004f, 0.056f, 0.074f}, 0.014f},
                 {{0.036f, 0.046f, 0.066f}, 0.016f},
                 {{0.062f, 0.01f, 0.046f}, 0.015f},
                 {{0.064f, -0.09f, 0.045f}, 0.016f},
                 {{0.07f, -0.17f, 0.07f}, 0.008f}})
               .Paired());
  AddHands(figure, {.skin = skin, .fingers = 1.45f, .fan = 1.7f});

  Clay& blouse = Soil(Wear(figure, Jacket{.cloth = Cloth(0x9c98a8),
                                          .hem = 1.02f,
                                          .sleeves = {1.2f, 1.05f},
                                          .tatters = 0.03f,
                                          .skin = skin,
                                          .ease = 0.012f,
                                          .triangles = 360}));
  // Before pairing, the shawl's edge starts at 1.23 in the middle and climbs 1.15 for each unit
  // sideways, which puts it at 1.345 by x 0.1. In the last print the Band holds the waist's colour
  // to the middle of the body, or it would cover whatever lies below 1.1.
  blouse.On("Chest")
      .Add(Ball({0.06f, 1.29f, 0.085f}, 0.055f).Paired(), 0.04f)
      .Print(Beyond({0, 1.23f, 0}, {-1.15f, 1, 0}).Paired(), shawl)
      .Print(Below(1.1f) & Band(Vec3(0), engine::kRight, 0.44f), Cloth(0x403848));

  // The skirt is not soiled at once, as the blouse is. The apron is printed first and Soil comes
  // after it, so the dirt falls on the apron too; the other order would leave it clean.
  Clay& skirt =
      Wear(figure, Skirt{.cloth = Cloth(0x6c6484), .hem = 0.27f, .flare = 0.24f, .tatters = 0.06f});
  // The brick lies in front of z 0, which keeps the apron off the back of the skirt.
  skirt.Print(Brick({0, 0.75f, 0.2f}, {0.14f, 0.3f, 0.16f}).Ragged(0.015f, 0.05f), Cloth(0xdcd4bc));
  Bleed(Soil(skirt), skirt.Touch({0.03f, 0.82f, 0}), 0.06f, 0.3f);
  // The legs go up to 0.42, which is 0.15 above the skirt's hem at 0.27.
  BareLegs(figure, skin, 0.42f);

  // The head's roll of 34 is what shows the broken neck; the next largest here is TestSubject's
  // 22.
  const Posture stance =
      Posture{.hips = {0, -0.05f, 0}, .back = {12, 0, 6}, .head = {-10, 0, 34}}
          .Left({.raise = 28, .spread = 30, .elbow = 85, .roll = 85, .wrist = 40})
          .Right({.raise = 40, .spread = 24, .elbow = 62, .roll = 85, .wrist = 35});
  AnimateZombie(figure, {stance,
                         {.period = 0.7f,
                          .contact = 0.48f,
                          .lift = 0.07f,
                          .bob = 0.012f,
                          .sway = 0.02f,
                          .lurch = 0.008f,
                          .rock = 3,
                          .twist = 6,
                          .loll = 8,
                          .swing = {4, 4}},
                         Bite,
                         0.5f});
  return figure.Build();
}

/// Gutted to make him light, and loaded with dynamite and a powder keg. He runs with his arms up.
engine::Model Kamikaze() {
  Figure figure({.chest = 0.92f,
                 .belly = 0.8f,
                 .arms = 0.85f,
                 .legs = 0.9f,
                 .bones = {.shoulder = 0.175f, .head = 1.2f}},
                kCrowd);
  const Paint skin = DeadSkin(0xccc4a0);
  AddHead(figure, {.skin = skin, .eyes = 0xff7030, .gape = 1.25f, .grin = 1.2f});
  // Keep cuts away the hood below -0.07 in the head's space, which leaves the neck free.
  Hood(figure, kBrownLeather, 0.007f).Keep(Above(-0.07f));
  // GasMask wears its goggles over the eyes, at a height of 0.002. Here a height of 0.078 and a
  // tilt of 32 degrees push them up on the forehead.
  figure.FitToHead(Goggles(shapes::Metal(0x70a0a8, 0.9f), shapes::kBrass)
                       .Turned(-32, 0, 0)
                       .At(0, 0.078f, 0.078f));
  AddHands(figure, {skin});

  Clay& flesh = BareTorso(figure, {.skin = skin, .triangles = 520});
  Gash(flesh, flesh.Touch({0, 1.11f, 0}), {0.07f, 0.085f, 0.08f});
  Braces(flesh, kBlackLeather, 0.08f);
  // Four vertebrae, each 0.026 high, at steps of 0.036 leave gaps of 0.01. Their centres run from
  // 1.06 to 1.168, level with the gash centred on 1.11, so the spine shows in the open belly.
  figure.Fit(shapes::Box({0.034f, 0.026f, 0.03f})
                 .Repeated(4, {0, 0.036f, 0})
                 .At(0, 1.06f, 0.02f)
                 .In(kIvory),
             "Spine");
  figure.FitApart("Charges", Dynamite(), "Chest");
  // This has to equal the last point of the fuse in Dynamite and belong to the same Chest part, or
  // it would part from the spark when he moves.
  figure.AddPoint("Fuse", {0.1f, 1.9f, -0.27f}, "Chest");
  Soil(Wear(figure, Trousers{Cloth(0x6c6858)}, {kBrownLeather}));

  const Posture stance =
      Posture{.hips = {0, -0.06f, 0}, .back = {4, 0, 0}, .head = {-12, 0, 0}, .jaw = 8}.Arms(
          {.raise = 125, .spread = 48, .elbow = 55, .roll = 80, .curl = 0});
  AnimateZombie(figure, {stance,
                         {.period = 0.88f,
                          .contact = 0.38f,
                          .lift = 0.24f,
                          .bob = 0.035f,
                          .rock = 7,
                          .loll = 9,
                          .swing = {20, 20}},
                         Bite});
  return figure.Build();
}

}  // namespace art::cast
