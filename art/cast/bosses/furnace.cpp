/*
 * Builds one boss model: a heavy bare body with ironwork and fire fitted over it, then a stance
 * and animation. The small functions return loose shapes modelled about their own origin, about
 * the body or in the space of a hand, and Furnace decides where each belongs and which bone
 * carries it. IronMask and Pauldron fit their own work to the figure. The torso and trousers are
 * touched after they are shaped, so that door, rivets and knee plates lie on the finished surface.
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

/// Riveted over the top of his face, with the fire showing through it.
void IronMask(Figure& figure) {
  // Used twice below, first for a wide soot stain and then for the fire printed over it, so the
  // glow keeps a dark border. The slits are painted on the iron, not cut through it.
  const Form slits =
      Brick({0.036f, 0.004f, 0.1f}, {0.024f, 0.008f, 0.04f}, 0.004f).Turned({0, 0, 17}).Paired();
  Clay& mask = Hat(figure, Plate(0x8c8c90), 300);
  // The cut comes after the shell, the drum and the bands, so it opens all of them at once. It
  // runs from y = -0.172 to -0.048 and bares the mouth.
  mask.Add(Egg({0, 0.03f, -0.002f}, {0.09f, 0.108f, 0.11f}))
      .Add(Drum({{0, -0.09f, 0.004f}, 0.088f}, {{0, 0.03f, 0.004f}, 0.092f}), 0.01f)
      .Add(Limb({{{0, -0.04f, 0.1f}, 0.01f},
                 {{0, 0.07f, 0.094f}, 0.011f},
                 {{0, 0.138f, 0.01f}, 0.012f},
                 {{0, 0.09f, -0.09f}, 0.01f}}),
           0.004f)
      .Add(Limb({{{0.006f, 0.014f, 0.104f}, 0.009f}, {{0.066f, 0.036f, 0.072f}, 0.01f}}).Paired(),
           0.004f)
      .Cut(Brick({0, -0.11f, 0.09f}, {0.054f, 0.062f, 0.09f}, 0.015f))
      .Stain(Blotches({0.025f, 0.07f, 0.025f}, 0.4f), kRust, 0.015f, 0.9f)
      .Stain(slits, kSoot, 0.035f)
      .Print(slits, Ember(0xffc040));
  // Eight rivets, touched onto the finished mask. The lower row at y = -0.03 stays just above the
  // mouth opening.
  for (float x : {-0.07f, -0.04f, 0.04f, 0.07f}) {
    for (float y : {-0.03f, 0.065f})
      figure.Pin(shapes::Rivet(0.007f).In(shapes::kSteel), mask, mask.Touch({x, y, 0}));
  }
}

// Points along z with its base at the origin, so moving it along z before Around sets the copies
// pointing outward in a ring.
shapes::Shape Spike(float radius, float length) {
  return shapes::Spindle({{0, radius}, {length, 0}}, {.sides = 6}).In(shapes::kSteel);
}

/// The dome of an engine, worn on the right shoulder.
void Pauldron(Figure& figure) {
  // The profile is given as height and radius, turned about y. The whole piece is built upright at
  // the origin and placed at the end.
  const auto dome = shapes::Lathe({{-0.02f, 0.15f},
                                   {-0.02f, 0.2f},
                                   {0.01f, 0.2f},
                                   {0.02f, 0.175f},
                                   {0.12f, 0.15f, 0.06f},
                                   {0.16f, 0}},
                                  {.sides = 14})
                        .In(shapes::Metal(0x58585c, 0.4f))
                        .Mottled(0x6e4026, Vec3(0.08f));
  // Moved before it is turned, so the turn swings the spike about the centre of the dome. Its base
  // lands near height 0.094 and 0.104 out, inside the shell, and its tip is 0.3 from the centre.
  const auto spikes = Spike(0.028f, 0.16f).At(0, 0, 0.14f).Turned(-42, 0, 0).Around(5, shapes::kY);
  // Turned before it is moved, unlike the spikes, so the tilt does not shift the rivet from its
  // place on the sloping rim.
  const auto rivets = shapes::Rivet(0.012f)
                          .Turned(-80, 0, 0)
                          .At(0, 0.013f, 0.187f)
                          .Around(14, shapes::kY)
                          .In(shapes::kBrass);
  // Tilted first and moved second: the other way round, the tilt would swing the dome about the
  // origin of the body and away from the shoulder.
  figure.Fit((dome + spikes + rivets)
                 .Turned(0, 0, -32)
                 .At(figure.skeleton.OnArm(Side::Right, 0.1f) + Vec3(0, 0.02f, 0)),
             "ShoulderR");
}

shapes::Shape FireDoor() {
  // Four bars 0.048 apart span 0.144, so a shift of half that, 0.072, centres them. They stand at
  // z = 0.03, in front of the fire.
  const auto bars =
      shapes::Box({0.02f, 0.2f, 0.02f}, 0.004f).Repeated(4, {0.048f, 0, 0}).At(-0.072f, 0, 0.03f);
  const auto rim =
      shapes::Spindle({{-0.08f, 0.16f}, {0.04f, 0.15f}, {0.04f, 0.112f}, {0.01f, 0.11f}},
                      {.sides = 16, .bevel = 0.008f});
  // The disc is a touch wider than the opening, 0.112 against 0.11, so no gap shows between fire
  // and rim.
  const auto fire = shapes::Spindle({{0.012f, 0.112f}, {0.016f, 0}}, {.sides = 16})
                        .In(shapes::Glowing(0xe84810))
                        .Stained(0xfff0a0, [](const shapes::Vertex& vertex) {
                          // Pale yellow is full at the centre, half at a radius of 0.055 and gone
                          // at the edge.
                          return 1 - glm::length(vertex.at) / 0.11f;
                        });
  return (rim + bars).In(shapes::kIron) + fire +
         shapes::Rivet(0.011f).At(0, 0.131f, 0.04f).Around(10, shapes::kZ).In(shapes::kBrass);
}

shapes::Shape Chimneys() {
  const auto tongue =
      shapes::Lathe({{0, 0.03f}, {0.06f, 0.038f}, {0.17f, 0}}, {.sides = 5})
          .In(shapes::Glowing(0xffe070))
          .Stained(0xe03808, [](const shapes::Vertex& vertex) { return vertex.at.y * 7; });
  // One large flame in the middle and four small ones leaning around it.
  const auto flames =
      tongue.Scaled(1.35f) + tongue.Turned(12, 0, 0).At(0, 0, 0.03f).Around(4, shapes::kY);
  // The flames start at 0.52, below the lip at 0.56, so their flat bottoms are hidden in the
  // stack.
  const auto stack =
      shapes::Lathe({{0, 0.055f},
                     {0.42f, 0.05f},
                     {0.44f, 0.062f},
                     {0.52f, 0.09f},
                     {0.56f, 0.075f},
                     {0.53f, 0.06f}},
                    {.sides = 10})
          .In(shapes::kIron) +
      flames.At(0, 0.52f, 0) +
      shapes::Lathe({{0.3f, 0.058f}, {0.34f, 0.058f}}, {.sides = 10}).In(shapes::kBrass);
  // The boiler is already alike on both sides, so only its copper band is paired. The band stands
  // 0.006 proud of the iron.
  const auto boiler =
      shapes::Rod({-0.24f, 1.32f, -0.27f}, {0.24f, 1.32f, -0.27f}, 0.15f,
                  {.sides = 12, .bevel = 0.02f})
          .In(shapes::kIron) +
      shapes::Rod({0.14f, 1.32f, -0.27f}, {0.18f, 1.32f, -0.27f}, 0.156f, {.sides = 12})
          .Paired()
          .In(shapes::kCopper);
  // The stack is tilted, moved and then mirrored, so the two lean away from each other. Its foot
  // at y = 1.4 is buried in the boiler, whose top is at 1.47.
  return stack.Turned(-18, 0, -14).At(0.16f, 1.4f, -0.24f).Paired() + boiler;
}

/// In the space of the hand that grips it.
shapes::Shape Sledge() {
  // The stain below is worked out at the vertices, so the head is divided finely enough to carry a
  // ragged edge.
  const auto head = shapes::Box({0.095f, 0.19f, 0.095f}, 0.01f)
                        .Divided(0.035f)
                        .In(shapes::Metal(0x48484c, 0.4f)) +
                    shapes::Box({0.106f, 0.02f, 0.106f}, 0.005f)
                        .At(0, 0.06f, 0)
                        .Paired(shapes::kY)
                        .In(shapes::kRust);
  const auto bloodied = head.Stained(0x5c100c, [](const shapes::Vertex& vertex) {
    // Blood gathers at the lower end: before noise the strength is 0.4 at y = -0.05, -0.3 at the
    // middle and -1 at y = 0.05.
    return -vertex.at.y * 14 + Noise(vertex.at * 40.f) - 0.3f;
  });
  // The haft is turned about the grip and then moved into the fingers. The head ends up about 0.3
  // below the grip and 0.23 in front of it.
  return (shapes::Rod({0, 0, -0.1f}, {0, 0, 0.4f}, 0.016f).In(shapes::kIron) +
          bloodied.At(0, 0, 0.38f))
      .Turned(52, 0, 0)
      .At(0.028f, -0.085f, 0);
}

/// He keeps his fist closed on it, and lifts it clear of the ground when he crouches.
Posture GripSledge(Posture posture) {
  // A reference into the copy passed by value, so the caller's own posture stays as it was.
  rig::Arm& arm = posture.ArmOn(Side::Left);
  arm.curl = 115;
  // Adds to the bend already there, and only once the hips have dropped more than 0.3: nothing at
  // the stance's 0.15, 25 degrees at 0.45 and the full 50 from 0.6 on.
  arm.elbow += 50 * glm::smoothstep(0.3f, 0.6f, -posture.hips.y);
  // The sledge is fixed to the hand, so a roll or a bent wrist from the posture would swing it
  // about.
  arm.roll = arm.wrist = 0;
  return posture;
}

}  // namespace

/// A giant with a firebox for a belly, an iron mask and a sledge.
engine::Model Furnace() {
  Figure figure({.size = 1.85f,
                 .chest = 1.8f,
                 .belly = 1.65f,
                 .arms = 2.1f,
                 .legs = 1.6f,
                 .bones = {.shoulder = 0.33f,
                           .hip = 0.14f,
                           .arm = 0.7f,
                           .neck = 0.08f,
                           .jut = 0.11f,
                           .head = 1.25f,
                           .hand = 1.9f}},
                kStar);
  const Paint skin = BossSkin(0xd4bca4);
  AddHead(figure, {.skin = skin, .gaunt = -0.6f, .gape = 1.3f, .grin = 1.4f, .fangs = 0.036f});
  figure.FitToHead(shapes::Ball({0.034f, 0.03f, 0.012f})
                       .At(0, -0.088f, 0.034f)
                       .In(shapes::Glowing(0x501008))
                       .Stained(0xffb030, [](const shapes::Vertex& vertex) {
                         // Here z includes the shift made by At. The bright colour starts at 0.039
                         // and is full just short of the front at 0.046, so only the face of the
                         // ball is hot.
                         return (vertex.at.z - 0.039f) * 150;
                       }));
  IronMask(figure);
  AddHands(figure, {.skin = skin, .fingers = 0.8f, .fan = 1.2f});

  Clay& flesh = BareTorso(figure, {.skin = skin, .muscle = 1.2f, .triangles = 1100});
  // Touched once and shared by the burns and the door, which keeps them on one centre. The soot
  // matches the door's outer radius of 0.16, and the gore shows about 0.03 beyond it.
  const Vec3 navel = flesh.Touch({0, 1.11f, 0});
  flesh.Stain(Ball(navel, 0.19f).Ragged(0.03f, 0.05f), kGore, 0.06f)
      .Stain(Ball(navel, 0.16f), kSoot, 0.04f);
  flesh.Stain(Blotches(Vec3(0.12f), 0.3f), kSoot, 0.06f, 0.4f);
  Suture(figure, flesh, {0.02f, 1.3f}, {0.17f, 1.4f}, 6);
  Suture(figure, flesh, {-0.43f, 1.37f}, {-0.5f, 1.22f}, 5);
  Bleed(flesh, flesh.Touch({-0.17f, 1.4f, 0}), 0.04f, 0.16f);
  Sash(flesh, Side::Left, kBlackLeather, 0.06f);
  // Tied to the bone that carries the belly in AddTrunk, so the door moves with the flesh around
  // it. Its rim stands 0.034 proud and the rest is sunk.
  figure.Fit(FireDoor().At(navel - Vec3(0, 0, 0.006f)), "Spine");
  figure.Fit(Chimneys(), "Chest");
  // The two chains share an end point, so they read as one hanging over the shoulder.
  figure.Fit(Chain({0.2f, 1.56f, 0.02f}, {0.19f, 1.46f, 0.19f}, 3) +
                 Chain({0.19f, 1.46f, 0.19f}, {0.13f, 1.24f, 0.25f}, 4),
             "Chest");
  figure.Fit(Sledge(), "HandL", Figure::Seen::Far, figure.skeleton.HandSpace(Side::Left));
  for (Side side : rig::kSides) {
    // Modelled in the space of the hand but carried by the forearm, so it stays put when the wrist
    // bends. The spikes start at 0.04, inside the iron, and reach 0.085.
    const auto cuff =
        shapes::Lathe({{0.01f, 0.02f}, {0.01f, 0.042f}, {0.08f, 0.052f}, {0.08f, 0.02f}},
                      {.bevel = 0.004f})
            .In(shapes::kIron) +
        Spike(0.011f, 0.045f).At(0, 0.045f, 0.04f).Around(6, shapes::kY);
    figure.Fit(cuff, rig::Sided("Forearm", side), Figure::Seen::Far,
               figure.skeleton.HandSpace(side));
  }
  Clay& trousers = Soil(
      Wear(figure, Trousers{.cloth = Cloth(0x74604c), .ease = 0.03f}, {Plate(0x48484c), 0.36f}));

  trousers.Stain(Blotches(Vec3(0.1f), 0.35f), kSoot, 0.06f, 0.7f);
  for (Side side : rig::kSides) {
    const auto plate = shapes::Ball({0.085f, 0.1f, 0.04f}).In(shapes::kIron) + Spike(0.025f, 0.12f);
    // Touched on the trousers and not on the leg, so the plate lies over the cloth. The spike runs
    // 0.08 past the front of the plate.
    figure.Pin(plate, trousers, trousers.Touch(figure.skeleton.OnLeg(side, 1)));
  }
  Pauldron(figure);

  const Posture stance =
      Posture{
          .hips = {0, -0.15f, -0.04f}, .pelvis = {6, 0, 0}, .back = {14, 0, 0}, .head = {4, 0, 0}}
          .Feet({{-0.12f, 0, 0.06f}, 0, 22}, {{0.12f, 0, -0.08f}, 0, 22})
          .Left({.raise = -8, .spread = 26, .elbow = 62, .twist = 14})
          .Right({.raise = 8, .spread = 28, .elbow = 45, .twist = 20, .roll = 50, .curl = 50});
  // GripSledge overrides the left arm's curl, roll and wrist, which is why the stance sets none of
  // them.
  AnimateBoss(figure, {.stance = stance, .blow = Maul, .habit = GripSledge});
  return figure.Build();
}

}  // namespace art::cast
