/*
 * Sculpts three zombies, and each model is made in the same order. A Figure gets its proportions,
 * a head or mask, hands and clothes are laid on it, AnimateZombie takes a stance and a gait, and
 * Build yields the model. Coats and suits are kept as Clay references because buttons, belts,
 * stains and tears go on their surface, so a garment must exist before its trimmings. Rigid props
 * are built from plain shapes and fitted to a named part such as Chest. Height runs up y, and the
 * face looks along positive z.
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

// The mask is a layer over the skull and stands in for a face, which is why GasTrooper adds a neck
// but no head. Paired forms are given for one side and get a twin on the other; the blood is left
// unpaired and marks one cheek.
void GasMask(Figure& figure) {
  OnSkull(figure, Leather(0x787c68), 330)
      .Add(Egg({0, 0.03f, -0.008f}, {0.08f, 0.092f, 0.1f}))
      .Add(Limb({{{0, -0.03f, 0.02f}, 0.066f}, {{0, -0.075f, 0.085f}, 0.034f}}), 0.03f)
      .Add(Limb({{{0.01f, 0.03f, 0.082f}, 0.011f}, {{0.06f, 0.044f, 0.055f}, 0.011f}}).Paired(),
           0.01f)
      .Wrinkle(0.003f, Vec3(0.03f))
      .Stain(Ball({0.036f, -0.005f, 0.085f}, 0.04f).Paired(), kSoot, 0.03f, 0.8f)
      .Print(Band({0, 0.07f, 0}, {0, 1, -0.3f}, 0.018f) |
                 Band({0, -0.05f, 0.02f}, {0, 1, 0.7f}, 0.016f),
             kBlackLeather)
      .Print(Ball({-0.045f, -0.045f, 0.07f}, 0.024f).Ragged(0.008f, 0.012f), kBlood);
  figure.FitToHead(Goggles(shapes::Glowing(0x90d020), shapes::kIron).At(0, 0.002f, 0.086f), "Skull",
                   Figure::Seen::Far);
  // Each pair is a distance along the axis and a radius. The jump from 0.028 to 0.04 within a
  // length of 0.002 makes the canister's shoulder.
  const auto filter = shapes::Spindle(
      {{0, 0.026f}, {0.02f, 0.028f}, {0.022f, 0.04f}, {0.06f, 0.04f}, {0.062f, 0.028f}},
      {.sides = 9});
  const auto grille = shapes::Decal(shapes::Circle(0.03f, 9)).At(0, 0, 0.06f).In(shapes::kHollow);
  // Filter and grille are joined before the turn and the move, so the grille stays square to the
  // filter.
  figure.FitToHead(
      (filter.In(shapes::Metal(0x787c74)) + grille).Turned(32, 0, 0).At(0, -0.08f, 0.095f));
}

void GasBottles(Figure& figure) {
  // The profile begins and ends at radius 0, which closes the bottle at both ends. Its base is at
  // the origin, so the turn below tilts it about its foot.
  const auto bottle = shapes::Lathe(
      {{0, 0}, {0.02f, 0.085f}, {0.58f, 0.085f}, {0.68f, 0.03f}, {0.75f, 0.03f}, {0.75f, 0}},
      {.sides = 7});
  // At a radius of 0.088 against the bottle's 0.085 the stripe stands just clear of the paint, and
  // the same 7 sides keep its facets in line with the bottle's.
  const auto warning =
      shapes::Lathe({{0.47f, 0.088f}, {0.54f, 0.088f}}, {.sides = 7}).In(shapes::Matte(0x202018));
  const auto bottles = (bottle.In(shapes::Paint(0xa8862c)) + warning)
                           .Turned(0, 0, -11)
                           .At(0.085f, 1.05f, -0.22f)
                           .Paired();
  figure.Fit(bottles, "Chest", Figure::Seen::Far);
  // The hose starts inside one bottle's neck: 0.72 up a bottle that leans 11 degrees from {0.085,
  // 1.05} is about {0.22, 1.76}. It ends inside the box on the chest. If the bottles or the box
  // move, these points must follow.
  const auto hose = shapes::Tube(
      {{0.22f, 1.76f, -0.22f}, {0.3f, 1.68f, -0.08f}, {0.19f, 1.5f, 0.1f}, {0.06f, 1.3f, 0.17f}},
      0.017f, {.sides = 4, .round = 0.06f});
  figure.Fit(hose.In(shapes::Matte(0x2c2c28)) +
                 shapes::Box({0.15f, 0.13f, 0.07f}).At(0, 1.27f, 0.16f).In(shapes::Paint(0x5a5e48)),
             "Chest");
}

shapes::Shape SlungRifle() {
  // The outline runs from the butt at -0.45 to 0.46, where the next piece begins, so a change of
  // length has to be made in both.
  const auto stock = shapes::Prism({{-0.08f, -0.45f},
                                    {0.025f, -0.45f},
                                    {0.018f, -0.2f},
                                    {0.014f, 0.46f},
                                    {-0.02f, 0.46f},
                                    {-0.025f, -0.2f}},
                                   -0.015f, 0.015f);
  const auto bayonet =
      shapes::Lathe({{0.46f, 0.011f}, {0.6f, 0.011f}, {0.62f, 0.02f}, {0.86f, 0}}, {.sides = 4});
  return stock.In(shapes::Timber(0x483020)) + bayonet.In(shapes::kSteel).Shaded(0.8f);
}

/// The sabre that killed him is still in him.
shapes::Shape Sabre() {
  // The origin lies on the blade, 0.1 short of the grip. Officer puts it at the front of his
  // chest, so the other 0.62 runs back through the body.
  const auto blade =
      shapes::Slab({{-0.62f, 0.03f}, {-0.5f, -0.016f}, {0.1f, -0.02f}, {0.1f, 0.02f}}, 0.008f)
          .In(shapes::kSteel);
  // The guard's curve ends at z 0.24, the same point as the grip, and so closes on it.
  const auto hilt =
      shapes::Tube({{0, 0.05f, 0.1f}, {0, -0.06f, 0.1f}, {0, -0.055f, 0.2f}, {0, 0, 0.24f}}, 0.009f,
                   {.sides = 4});
  return blade + hilt.In(shapes::kBrass) +
         shapes::Rod({0, 0, 0.1f}, {0, 0, 0.24f}, 0.016f, {.sides = 5}).In(shapes::Matte(0x2a1c14));
}

}  // namespace

/// The rank and file: helmet, greatcoat and pack, still keeping step with both arms out.
engine::Model Infantryman() {
  Figure figure({.chest = 1.05f}, kCrowd);
  const Paint skin = DeadSkin(0xb8c4b0);
  Clay& head = AddHead(figure, {.skin = skin, .gape = 0.85f, .hasNose = true});
  Gash(head, {0.052f, -0.05f, 0.055f}, {0.018f, 0.022f, 0.018f});
  Helmet(figure, Plate(0x737d68), {-6, 0, 7})
      .Stain(Blotches(Vec3(0.04f), 0.25f), kRust, 0.02f, 0.8f);
  AddHands(figure, {skin});

  // Soil hands back the clay it was given, so this is the coat that the trimmings below are set
  // on. The hem at 0.54 hangs 0.18 below the trousers' waist at 0.72; a hem higher than the waist
  // would leave a gap.
  Clay& coat = Soil(Wear(figure, Jacket{.cloth = Cloth(0x8c8c68),
                                        .hem = 0.54f,
                                        .sleeves = {1.85f, 1.25f},
                                        .tatters = 0.05f,
                                        .skin = skin,
                                        .triangles = 520}));

  Buttons(figure, coat, 0, 4);
  Pouches(figure, coat, {0.1f, 1.04f}, {0.075f, 0.09f, 0.045f}, 0x5c3e26);
  Lapels(coat, Cloth(0x4c5440));
  // The x and y pick the place and Touch finds the cloth there, so the stain stays on the surface
  // when the chest or the cut changes.
  Bleed(coat, coat.Touch({-0.085f, 1.3f, 0}), 0.045f, 0.2f);
  Sash(coat, Side::Right, kBrownLeather);
  Belt(figure, coat, kBrownLeather);
  Knapsack(figure, 0x7a6c4c, 0x6c7078);
  // Leaning 20 degrees, the rifle has its butt near {0.05, 0.88} and the bayonet's tip near
  // {-0.39, 2.11}, above the shoulder. The z of -0.29 keeps it behind the back.
  figure.Fit(SlungRifle().Turned(0, 0, 20).At(-0.1f, 1.3f, -0.29f), "Chest", Figure::Seen::Far);
  Soil(Wear(figure, Trousers{.cloth = Cloth(0x6c7060), .waist = 0.72f}, {kBlackLeather}));

  const Posture stance =
      Posture{.hips = {0, -0.04f, 0}, .back = {10, 0, 0}, .head = {-8, 0, -6}}
          .Left({.raise = 72, .spread = 12, .elbow = 18, .roll = 85, .wrist = 22})
          .Right({.raise = 60, .spread = 16, .elbow = 32, .roll = 80, .wrist = 10});
  AnimateZombie(
      figure,
      {stance,
       {.period = 0.86f, .lift = 0.15f, .limp = 0.1f, .rock = 4, .twist = 7, .swing = {6, 8}}});
  return figure.Build();
}

/// Sealed in rubber under two gas bottles, he comes on at a low trot with his elbows out.
engine::Model GasTrooper() {
  Figure figure({.chest = 1.15f,
                 .belly = 1.15f,
                 .arms = 1.1f,
                 .legs = 1.1f,
                 .bones = {.shoulder = 0.2f, .head = 1.2f, .hand = 1.25f}},
                kCrowd);
  const Paint skin = DeadSkin(0xb0bc98);
  AddDeadNeck(figure, skin);
  GasMask(figure);
  GasBottles(figure);
  AddHands(figure, {.skin = Leather(0x54483c), .fingers = 1.05f});

  Clay& suit = Soil(Wear(
      figure, Jacket{.cloth = Cloth(0xc8c098), .hem = 0.86f, .tatters = 0.02f, .ease = 0.024f}));
  suit.Stain(Blotches(Vec3(0.13f), 0.2f), Cloth(0x88a030), 0.05f, 0.7f);
  // The tear takes the same skin paint as the neck, so the body under the suit matches.
  Tear(suit, suit.Touch({0.11f, 1.16f, 0}), {0.05f, 0.06f, 0.06f}, skin);
  Braces(suit, kBlackLeather, 0.11f);
  Belt(figure, suit, kBlackLeather);
  // The waist at 0.94 goes 0.08 up under the jacket's hem at 0.86.
  Soil(Wear(figure, Trousers{.cloth = Cloth(0xb0a884), .waist = 0.94f, .ease = 0.02f},
            {kBlackLeather, 0.42f}));

  // The hips drop by 0.11 while the feet keep y 0, which leaves the knees to bend. One foot is set
  // 0.05 forward and the other 0.05 back.
  const Posture stance =
      Posture{.hips = {0, -0.11f, 0}, .pelvis = {8, 0, 0}, .back = {16, 0, 0}, .head = {-4, 0, 10}}
          .Feet({{-0.05f, 0, 0.05f}, 0, 16}, {{0.05f, 0, -0.05f}, 0, 16})
          .Arms({.raise = 8, .spread = 36, .elbow = 68, .twist = 15, .roll = 60, .curl = 30});
  AnimateZombie(figure, {stance,
                         {.period = 0.78f,
                          .contact = 0.44f,
                          .lift = 0.16f,
                          .bob = 0.03f,
                          .twist = 13,
                          .loll = 3,
                          .swing = {26, 26}},
                         Maul});
  return figure.Build();
}

/// Tall, stiff and nearly a skeleton, he stalks along pointing out the prey.
engine::Model Officer() {
  Figure figure({.size = 1.13f,
                 .chest = 0.95f,
                 .belly = 0.82f,
                 .arms = 0.85f,
                 .legs = 0.9f,
                 .bones = {.shoulder = 0.195f, .arm = 0.62f, .neck = 0.12f, .head = 1.08f}},
                kCrowd);
  const Paint skin = DeadSkin(0xdcd8c0), scarlet = Cloth(0x8c2820);
  AddHead(
      figure,
      {.skin = skin, .eyes = 0x60c8ff, .gaunt = 1, .gape = 0.72f, .grin = 1.25f, .drools = false});
  PeakedCap(figure, Cloth(0x747c88), scarlet, 1);
  // The star is fitted to the Hat part and not to the default one, so it goes where the cap goes.
  figure.FitToHead(
      shapes::Decal(shapes::Star(4, 0.022f, 0.009f)).At(0, 0.098f, 0.116f).In(shapes::kBrass),
      "Hat");
  // Without Paired there is one ring, before one eye, and that makes it a monocle.
  figure.FitToHead(shapes::Ring(0.02f, 0.0028f, 8).At(0.033f, 0, 0.086f).In(shapes::kBrass));
  AddHands(figure, {.skin = skin, .fingers = 1.35f});

  Clay& coat = Soil(Wear(
      figure, Jacket{.cloth = Cloth(0x7c8492), .hem = 0.46f, .tatters = 0.07f, .triangles = 540}));
  Lapels(coat, scarlet);
  Bleed(coat, coat.Touch({-0.075f, 1.22f, 0}), 0.035f, 0.2f);
  Sash(coat, Side::Right, Cloth(0xc8b478));
  Belt(figure, coat, kBlackLeather);
  // The profile is open at its lower end, which rests on the shoulder, and closes at radius 0 on
  // top. Scaling comes before the turn, so it widens the epaulette along its own axes.
  const auto epaulette = shapes::Lathe({{-0.06f, 0.062f}, {0, 0.06f}, {0.018f, 0}}, {.sides = 7})
                             .Scaled({1.15f, 1, 0.9f})
                             .In(shapes::Matte(0xa88838, 1));
  figure.Fit(epaulette.Turned(0, 0, -8).At(0.205f, 1.505f, -0.01f).Paired(), "Chest",
             Figure::Seen::Far);
  figure.Fit(Sabre().Turned(-28, -22, 0).At(-0.09f, 1.24f, 0.12f), "Chest", Figure::Seen::Far);
  Wear(figure, Trousers{.cloth = Cloth(0x4c505c), .waist = 0.66f}, {kBlackLeather, 0.42f});

  const Posture stance =
      Posture{.hips = {0, -0.01f, 0}, .back = {-5, -8, 0}, .head = {4, 0, 5}}
          .Left({.raise = -12, .spread = 14, .elbow = 14, .curl = 45})
          .Right({.raise = 92, .spread = 24, .elbow = 8, .roll = 80, .wrist = -8, .curl = 12});
  // Swing gives the left arm and then the right: 30 for the one that hangs, and 3 for the one that
  // points, which would lose its aim with more.
  AnimateZombie(figure, {stance,
                         {.period = 1,
                          .lift = 0.22f,
                          .bob = 0.015f,
                          .sway = 0.02f,
                          .lurch = 0.005f,
                          .rock = 2,
                          .twist = 5,
                          .loll = 2,
                          .swing = {30, 3}},
                         Claw,
                         0.15f});
  return figure.Build();
}

}  // namespace art::cast
