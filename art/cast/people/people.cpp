/*
 * Builds the living people, one function to a model. Each makes a Figure from body proportions,
 * then adds the head and what it wears, the hands, the clothes and a gun, records the animation
 * states and returns the result of Build. The clothing calls hand back their clay, and belts,
 * pouches and badges are fitted to that same clay, so a jacket has to exist before its gear. Touch
 * finds the point on the surface where a badge or a phial is pinned.
 */
#include "art/cast/body.h"
#include "art/cast/cast.h"
#include "art/cast/headgear.h"
#include "art/cast/palette.h"
#include "art/cast/people/drill.h"
#include "art/cast/people/living_head.h"
#include "art/cast/people/small_arms.h"
#include "art/cast/wardrobe.h"
#include "art/workshop/shapes/solids.h"

namespace art::cast {

using namespace sculpt;

namespace {

constexpr Paint kFleece = Cloth(0xd8c8a4);

// One set of hand proportions for all the living here. `skin` may be any paint: the Occultist
// passes black leather and so wears gloves.
void LivingHands(Figure& figure, Paint skin) {
  AddHands(figure, {.skin = skin, .fingers = 0.95f, .fan = 1.05f, .bloody = false});
}

/// A thick roll round the neck: a scarf, or a collar of fur.
Clay& Muffler(Figure& figure, Paint paint, float thickness) {
  // Adding the thickness to the ring's radius keeps the hole for the neck at 0.055: a roll of
  // 0.036 has its centre line at 0.091 and its outer edge at 0.127.
  return figure.Layer(paint, {130, 0.007f})
      .On("Chest")
      .Add(Hoop({0, 1.5f, -0.012f}, 0.055f + thickness, thickness).Turned({20, 0, 0}))
      .Wrinkle(thickness * 0.18f, Vec3(0.025f))
      .Stain(Blotches(Vec3(0.025f), 0.4f), paint.Shaded(0.7f), 0.015f);
}

/// The sign of the field hospitals: a white drop on a green disc.
shapes::Shape MedicsBadge(float radius) {
  const auto drop =
      shapes::Decal({{0, 0.72f}, {-0.55f, -0.25f, 0.4f}, {0, -0.7f, 0.35f}, {0.55f, -0.25f, 0.4f}})
          .Scaled(radius);
  // The disc's face is at z 0.003 and the drop 0.001 ahead of it, so the two do not share a plane.
  // That gap is not scaled with the radius.
  return shapes::Spindle({{-0.006f, radius}, {0.003f, radius}, {0.003f, 0}})
             .In(shapes::Matte(0x2c8048, 0.2f)) +
         drop.At(0, 0, 0.004f).In(shapes::Matte(0xf4f0e4, 0.1f));
}

shapes::Shape Medal(uint32_t ribbon) {
  // The ribbon ends at y -0.015, and the star's outer radius reaches -0.028 + 0.016 = -0.012, so
  // the two overlap and the star does not hang loose.
  return shapes::Box({0.022f, 0.03f, 0.008f}).In(shapes::Matte(ribbon, 0.2f)) +
         shapes::Prism(shapes::Star(6, 0.016f, 0.009f), 0, 0.007f)
             .At(0, -0.028f, 0)
             .In(shapes::kBrass);
}

}  // namespace

/// The train's captain: a flying jacket, a red scarf and a drum-fed gun.
engine::Model Hero() {
  Figure figure({.chest = 1.12f, .arms = 1.1f, .bones = {.shoulder = 0.2f, .neck = 0.085f}}, kStar);
  const Paint skin = Skin(0xd8a47c), scarf = Cloth(0xa82a1c);
  AddHead(figure,
          {.skin = skin, .hair = Hair(0x3c2a1c), .rugged = 0.9f, .frown = 0.8f, .stubble = 0.4f})
      .Print(Limb({{{0.046f, -0.012f, 0.071f}, 0.002f}, {{0.042f, -0.044f, 0.07f}, 0.002f}}),
             Skin(0xa86450));
  PeakedCap(figure, Cloth(0x565e40), Cloth(0x3c4428), 0.5f);
  // On "Hat", the badge leaves the head together with the cap.
  figure.FitToHead(shapes::Ring(0.011f, 0.003f, 10).At(0, 0.09f, 0.108f).In(shapes::kBrass), "Hat");
  LivingHands(figure, skin);

  Clay& jacket = Wear(figure, Jacket{.cloth = Leather(0x5c3c26), .hem = 0.92f, .ease = 0.02f});
  Neckline(jacket, Cloth(0x9c9468), 1.28f);
  Facings(figure, jacket, kFleece, 0x3c2818);
  Sash(jacket, Side::Left, Cloth(0x4c4830));
  Belt(figure, jacket, kBlackLeather);
  Pouches(figure, jacket, {0.11f, 1.03f}, {0.075f, 0.1f, 0.045f}, 0x686440);
  // The collar's roll reaches 0.127 from the middle and the scarf's 0.095, so the collar would
  // hide the scarf. The cut at the throat opens a place for it to show.
  Muffler(figure, kFleece, 0.036f).Cut(Ball({0, 1.46f, 0.1f}, 0.06f), 0.02f);
  Muffler(figure, scarf, 0.02f)
      .Add(Limb({{{0, 1.47f, 0.08f}, 0.026f},
                 {{0.015f, 1.4f, 0.135f}, 0.022f},
                 {{0.03f, 1.31f, 0.15f}, 0.01f}}),
           0.01f);
  // The waist is set above the jacket's hem, here 0.98 over 0.92, so that the two overlap and no
  // gap opens between them. The other figures keep the same order, as with 0.68 over 0.54 for the
  // Veteran.
  Wear(figure, Trousers{.cloth = Cloth(0x5d6444), .waist = 0.98f, .ease = 0.022f},
       {kBrownLeather, 0.4f});
  Shoulder(figure, DrumGun());
  AnimateHero(figure);
  return figure.Build();
}

/// Young, keen and turned out by the book, in a helmet a size too large.
engine::Model Private() {
  Figure figure(
      {.size = 0.98f, .belly = 0.92f, .arms = 0.95f, .bones = {.shoulder = 0.18f, .neck = 0.09f}},
      kStar);
  const Paint skin = Skin(0xe8b894);
  // A frown below 0 raises the inner ends of the brows: 0.019 + 0.005 * 0.4 = 0.021, level with
  // the knot at x 0.04.
  AddHead(figure, {.skin = skin,
                   .hair = Hair(0xa86430),
                   .iris = 0x4c88b0,
                   .rugged = 0.3f,
                   .smile = 1,
                   .frown = -0.4f,
                   .lips = 0xc88470});
  Helmet(figure, Plate(0x565e3c), {-14, 0, -5});
  LivingHands(figure, skin);

  Clay& tunic = Wear(figure, Jacket{.cloth = Cloth(0x948c58), .hem = 0.78f});
  Buttons(figure, tunic, 0, 4);
  Facings(figure, tunic, Cloth(0x6c6840), 0x8c3024);
  Pouches(figure, tunic, {0.085f, 1.32f}, {0.07f, 0.08f, 0.022f}, 0x847c4c);
  Pouches(figure, tunic, {0.1f, 1.04f}, {0.075f, 0.085f, 0.045f}, 0x5c3e26);
  Sash(tunic, Side::Right, kBrownLeather, 0.035f);
  Belt(figure, tunic, kBrownLeather);
  Knapsack(figure, 0x6c6844, 0x80786c);
  Wear(figure, Trousers{.cloth = Cloth(0x7c7850), .waist = 0.86f}, {kBlackLeather});
  Shoulder(figure, Rifle());
  AnimateMercenary(figure, kPortArms);
  return figure.Build();
}

/// A field nurse in cap and apron, her satchel on her hip.
engine::Model Medic() {
  Figure figure({.size = 0.95f,
                 .chest = 0.92f,
                 .belly = 0.8f,
                 .arms = 0.8f,
                 .legs = 0.92f,
                 .bones = {.shoulder = 0.16f, .neck = 0.095f, .head = 1.12f, .hand = 1}},
                kStar);
  const Paint skin = Skin(0xecbc9c), hair = Hair(0x5c2c18), linen = Cloth(0xece6d6);
  AddHead(figure, {.skin = skin,
                   .hair = hair,
                   .iris = 0x4c8850,
                   .rugged = 0,
                   .smile = 0.6f,
                   .frown = 0.1f,
                   .lips = 0xb04c48});
  // Long hair over the cropped hair from AddHead. It is on the skull, so it stays when the cap
  // flies off. The chain starts and ends at x 0, where its mirrored half meets it.
  OnSkull(figure, hair, 260)
      .Add(Limb({{{0, 0.076f, 0.062f}, 0.02f},
                 {{0.052f, 0.052f, 0.05f}, 0.022f},
                 {{0.072f, -0.005f, 0}, 0.02f},
                 {{0.06f, -0.06f, -0.025f}, 0.028f},
                 {{0, -0.055f, -0.07f}, 0.036f}})
               .Paired())
      .Wrinkle(0.003f, {0.012f, 0.04f, 0.012f});
  Clay& cap =
      Hat(figure, linen, 80)
          .Add(Brick({0, 0.112f, 0.012f}, {0.058f, 0.03f, 0.052f}, 0.018f).Turned({-16, 0, 0}));
  figure.Pin(MedicsBadge(0.019f), cap, cap.Touch({0, 0.122f, 0}));
  LivingHands(figure, skin);

  Clay& tunic = Wear(figure, Jacket{.cloth = Cloth(0x7c94a0), .hem = 0.66f, .ease = 0.01f});
  // Apron and collar are printed on the tunic and are no layers of their own. The brick lies
  // wholly in front of z 0, so the back keeps the tunic's colour.
  tunic.On("Chest")
      .Add(Ball({0.055f, 1.3f, 0.08f}, 0.058f).Paired(), 0.04f)
      .Print(Brick({0, 0.98f, 0.2f}, {0.095f, 0.39f, 0.17f}) | Above(1.485f), linen);
  Braces(tunic, linen, 0.07f);
  Facings(figure, tunic, linen, 0x2c8048);
  figure.Pin(MedicsBadge(0.03f), tunic, tunic.Touch({0.04f, 1.32f, 0}));
  Sash(tunic, Side::Right, kBrownLeather, 0.03f);
  Belt(figure, tunic, kBrownLeather, 1.08f);
  const auto satchel = shapes::Box({0.2f, 0.16f, 0.08f}, 0.02f).In(shapes::Matte(0xb8a87c)) +
                       MedicsBadge(0.05f).At(0, 0, 0.042f);
  // Turned about its own centre first and then moved to the hip; the other way round, the turn
  // would swing it about the body. On "Hips" it follows the pelvis and not the arm.
  figure.Fit(satchel.Turned(0, -62, 0).At(-0.2f, 0.93f, 0.06f), "Hips");
  Wear(figure, Trousers{.cloth = Cloth(0x4c5054), .waist = 0.76f, .ease = 0.012f},
       {kBrownLeather, 0.42f});
  Shoulder(figure, StickGun());
  AnimateMercenary(figure, kLowReady);
  return figure.Build();
}

/// Hooded, painted and hung with phials; whatever his gun fires, it is not lead.
engine::Model Occultist() {
  Figure figure({.size = 1.02f,
                 .chest = 0.95f,
                 .belly = 0.88f,
                 .arms = 0.9f,
                 .bones = {.shoulder = 0.18f, .neck = 0.09f}},
                kStar);
  const Paint skin = Skin(0xc8a890), hair = Hair(0xb0acb0), robe = Cloth(0x40344c),
              spell = Ember(0x60f0d0);
  // The shell of a ball meets the forehead in a thin ring, so the glowing mark is a circle and not
  // a disc.
  AddHead(figure, {.skin = skin,
                   .hair = hair,
                   .iris = 0x50ffd8,
                   .rugged = 0.5f,
                   .smile = 0.5f,
                   .frown = 1,
                   .lips = 0x906060})
      .Stain(Ball({0.032f, -0.002f, 0.08f}, 0.019f).Paired(), kBruise, 0.014f, 0.7f)
      .Print(Ball({0, 0.042f, 0.085f}, 0.009f).Shell(0.004f), spell);
  Moustache(figure, hair, 0.1f);
  Beard(figure, hair, 0.05f);
  Hood(figure, robe, 0.024f)
      .Add(Limb({{{0, 0.1f, 0.07f}, 0.022f},
                 {{0, 0.11f, -0.04f}, 0.04f},
                 {{0, 0.06f, -0.17f}, 0.01f}}),
           0.04f);
  LivingHands(figure, kBlackLeather);

  Clay& coat = Wear(figure, Jacket{.cloth = robe, .hem = 0.46f, .ease = 0.02f, .triangles = 640});
  // The trim is one print over joined areas: a stripe down the middle, the hem up to 0.52, and the
  // sleeves. The sleeve centres come from the skeleton and so follow the arm's proportions.
  coat.Print(Band(Vec3(0), engine::kRight, 0.05f) | Below(0.52f) |
                 Ball(figure.skeleton.OnArm(Side::Right, 2), 0.09f).Paired(),
             Cloth(0x907438));
  Sash(coat, Side::Left, kBlackLeather);
  Belt(figure, coat, kBlackLeather);
  const auto phial =
      shapes::Lathe({{-0.035f, 0}, {-0.03f, 0.014f}, {0.015f, 0.014f}, {0.025f, 0.007f}},
                    {.sides = 7})
          .In(shapes::Glowing(0x60f0d0, 0.8f)) +
      shapes::Rod({0, 0.025f, 0}, {0, 0.04f, 0}, 0.008f).In(shapes::kBrass);
  // Strings the phials on a diagonal: y falls from 1.28 + 0.129 = 1.409 at x -0.075 to 1.254 at
  // 0.015. Lifted by 0.012 with a radius of 0.014, they sink 0.002 into the coat and do not float.
  for (float x : {-0.075f, -0.045f, -0.015f, 0.015f})
    figure.Pin(phial.At(0, 0, 0.012f), coat, coat.Touch({x, 1.28f - x * 1.72f, 0}));
  Muffler(figure, robe.Shaded(0.8f), 0.028f);
  Wear(figure, Trousers{.cloth = Cloth(0x2c2830), .waist = 0.62f}, {kBlackLeather, 0.4f});
  Shoulder(figure, CoilGun());
  AnimateMercenary(figure, kAtTheHip);
  return figure.Build();
}

/// A trapper in furs, who wears the teeth of what he has shot.
engine::Model Hunter() {
  Figure figure({.size = 1.03f,
                 .chest = 1.25f,
                 .belly = 1.15f,
                 .arms = 1.2f,
                 .legs = 1.1f,
                 .bones = {.shoulder = 0.21f, .neck = 0.085f}},
                kStar);
  const Paint skin = Skin(0xc89068), hair = Hair(0x4c2c14), fur = Hair(0x9c9080);
  AddHead(figure,
          {.skin = skin, .hair = hair, .iris = 0x8c6428, .rugged = 1, .frown = 1, .stubble = 0.5f});
  Beard(figure, hair, 0.035f);
  Moustache(figure, hair, 0);
  // The flaps at x 0.088 are thick enough to take in the ears, which ShapeHead puts at 0.074.
  Hat(figure, fur, 260)
      .Add(Egg({0, 0.085f, -0.008f}, {0.085f, 0.06f, 0.1f}))
      .Add(Hoop({0, 0.068f, -0.004f}, 0.08f, 0.028f), 0.006f)
      .Add(Egg({0.088f, 0, -0.014f}, {0.018f, 0.066f, 0.042f}).Paired(), 0.01f)
      .Wrinkle(0.005f, Vec3(0.014f))
      .Stain(Blotches(Vec3(0.016f), 0.45f), fur.Shaded(0.6f), 0.01f);
  LivingHands(figure, skin);

  Clay& coat = Wear(
      figure, Jacket{.cloth = Leather(0x6c5034), .hem = 0.66f, .tatters = 0.015f, .ease = 0.022f});
  coat.Print(Below(0.72f) | Band(Vec3(0), engine::kRight, 0.05f) |
                 Ball(figure.skeleton.OnArm(Side::Right, 2), 0.13f).Paired(),
             fur);
  Sash(coat, Side::Right, kBlackLeather, 0.06f);
  Belt(figure, coat, kBrownLeather);
  for (float x : {-0.09f, -0.07f, -0.05f, -0.03f, -0.01f}) {
    const auto round =
        shapes::Lathe({{-0.03f, 0}, {-0.03f, 0.009f}, {0.015f, 0.009f}, {0.04f, 0}}, {.sides = 6})
            .In(shapes::kBrass);
    // The line climbs by 1.72 for each unit of x, an angle of about 60 degrees. Turning the round
    // by 60 as well leaves its long axis square to that line.
    figure.Pin(round.Turned(0, 0, 60).At(0, 0, 0.006f), coat,
               coat.Touch({x, 1.28f + x * 1.72f, 0}));
  }
  // The square of x hangs the teeth in a curve: y is 1.385 in the middle, 1.393 at 0.036 and 1.414
  // at 0.07.
  for (float x : {-0.07f, -0.036f, 0.f, 0.036f, 0.07f}) {
    figure.Pin(Horn({{0, 0, 0.005f}, {0, -0.03f, 0.014f}, {0, -0.055f, 0.008f}}, 0.009f), coat,
               coat.Touch({x, 1.385f + 6 * x * x, 0}));
  }
  Muffler(figure, fur, 0.05f);
  Wear(figure, Trousers{.cloth = Cloth(0x4c5038), .waist = 0.76f, .ease = 0.022f}, {kBrownLeather})
      .Print(Below(0.42f), fur);
  Shoulder(figure, HuntingRifle());
  AnimateMercenary(figure, kPortArms);
  return figure.Build();
}

/// An old sergeant with one eye, a cigar, and a medal from each of his wars.
engine::Model Veteran() {
  Figure figure({.chest = 1.25f,
                 .belly = 1.3f,
                 .arms = 1.2f,
                 .legs = 1.1f,
                 .bones = {.shoulder = 0.21f, .hip = 0.105f, .neck = 0.075f}},
                kStar);
  const Paint skin = Skin(0xd49c80), hair = Hair(0xd0ccc4);
  // The strap is a slanting band through (-0.031, 0.006), almost the same place as the centre of
  // the patch below. Move one and the other must go along.
  AddHead(figure, {.skin = skin,
                   .hair = hair,
                   .iris = 0x68808c,
                   .rugged = 1,
                   .smile = -0.5f,
                   .frown = 0.9f,
                   .stubble = 0.35f})
      .Print(Band({-0.031f, 0.006f, 0}, {-0.55f, 1, 0}, 0.006f) & Above(-0.03f), kBlackLeather);
  Moustache(figure, hair, 1);
  // AddHead makes both eyes, so the patch has to cover one: it spans about z 0.073 to 0.089, and
  // the eye's front is at 0.0665 + 0.0149 = 0.0814.
  figure.FitToHead(shapes::Ball({0.021f, 0.017f, 0.008f})
                       .Turned(0, -14, 0)
                       .At(-0.032f, -0.001f, 0.081f)
                       .In(shapes::Matte(0x201c1a)));
  const auto cigar =
      shapes::Rod({0, 0, 0}, {0, 0, 0.06f}, 0.0065f).In(shapes::Matte(0x5c3820)) +
      shapes::Rod({0, 0, 0.06f}, {0, 0, 0.066f}, 0.006f).In(shapes::Glowing(0xff6820));
  // Set between the lips: at x 0.014 a smile of -0.5 puts the line of the mouth near y -0.06.
  figure.FitToHead(cigar.Turned(14, 32, 0).At(0.014f, -0.061f, 0.075f));
  Clay& beret =
      Hat(figure, Cloth(0x682420), 150)
          .Add(HatBand(0.08f))
          .Add(Egg({0.018f, 0.094f, -0.004f}, {0.106f, 0.038f, 0.114f}).Turned({-6, 0, -16}),
               0.015f)
          .Print(Below(0.056f), kBlackLeather);
  figure.Pin(shapes::Prism(shapes::Star(4, 0.017f, 0.008f), 0, 0.005f).In(shapes::kBrass), beret,
             beret.Touch({-0.03f, 0.108f, 0}));
  LivingHands(figure, skin);

  Clay& coat =
      Wear(figure, Jacket{.cloth = Cloth(0x586068), .hem = 0.54f, .ease = 0.02f, .triangles = 640});
  Lapels(coat, Hair(0x34302c));
  Facings(figure, coat, Hair(0x34302c), 0xb89440);
  Buttons(figure, coat, 0.03f, 4);
  Belt(figure, coat, kBrownLeather);
  // Naming std::pair in the first entry gives the list its type, so the others can be bare braces.
  for (const auto& [x, ribbon] :
       {std::pair{-0.06f, 0xb02820}, {-0.09f, 0x2c5c9c}, {-0.12f, 0xd8b030}}) {
    // Steps of 0.03 leave 0.008 between ribbons 0.022 wide. Touch is asked anew for each medal, so
    // the row follows the curve of the chest.
    figure.Pin(Medal(ribbon), coat, coat.Touch({x - 0.025f, 1.33f, 0}));
  }
  Pouches(figure, coat, {0.13f, 1.02f}, {0.09f, 0.11f, 0.05f}, 0x5c3e26);
  Wear(figure, Trousers{.cloth = Cloth(0x44484c), .waist = 0.68f}, {kBlackLeather, 0.4f});
  Shoulder(figure, MachineGun());
  AnimateMercenary(figure, kAtTheHip);
  return figure.Build();
}

}  // namespace art::cast
