/*
 * Dresses a Figure in sculpted clothes and then trims them. Each Wear adds a clay layer, covers
 * parts of the body with it, cuts it at its hems, and returns the layer so that the caller can go
 * on working it. Belts, lapels and the like print colour on that clay, while buckles, buttons and
 * pouches are solid shapes placed where Touch finds its surface. A garment therefore has to be
 * worn before it is trimmed.
 */
#include "art/cast/wardrobe.h"

#include "art/cast/body.h"
#include "art/cast/palette.h"
#include "art/workshop/shapes/solids.h"

namespace art::cast {

using namespace sculpt;
using rig::Sided;
using rig::Sign;

namespace {

/// A sleeve this long reaches the hand.
constexpr float kWrist = 1.8f;

/// All that is above a hem, which hangs in points as long as `tatters`.
Form AboveHem(float height, float tatters) {
  // The value is negative above the hem, which counts as inside. The noise ignores p.y, so the
  // edge rises and falls round the body without leaving loose scraps above or below it. It also
  // makes the value change faster than true distance does, which the factor 0.6 tempers.
  return {
      [=](Vec3 p) { return (height - p.y + tatters * Noise(Vec3(p.x, 0, p.z) / 0.05f)) * 0.6f; }};
}

/// Skirts go with the thighs, so that they part and swing at each step.
void AddSkirts(Clay& clay, const Figure& figure, float hem, float flare, float tatters) {
  const Physique& is = figure.physique;
  for (Side side : rig::kSides) {
    const float x = Sign(side) * is.bones.hip;
    // The cone runs on below the hem by `tatters`, so that the ragged cut, not the cone's flat
    // end, shapes the edge. Longer skirts also lean further outward: a hem at 0.3 moves the lower
    // end out by 0.6 * 0.06 = 0.036.
    const Form skirt =
        Drum({{x * 0.62f, 0.91f, 0}, 0.062f + 0.058f * is.belly},
             {{x + Sign(side) * (0.9f - hem) * 0.06f, hem - tatters, -0.01f}, flare});
    clay.On(Sided("Thigh", side)).Add(skirt & AboveHem(hem, tatters), 0.03f);
  }
}

// Limits a print to the body, so that a band at the same height doesn't run on across the sleeves.
// It is deep enough in z to take in front and back alike.
Form Trunk(float halfWidth) { return Brick({0, 1.25f, 0}, {halfWidth, 0.3f, 1}); }

}  // namespace

Clay& Wear(Figure& figure, const Jacket& jacket) {
  Clay& cloth = figure.Layer(jacket.cloth, {jacket.triangles, 0.01f, 0.028f});
  AddTrunk(cloth, figure, jacket.ease);
  AddPelvis(cloth, figure, jacket.ease + 0.012f);
  // A hem below 0.8 hangs over the thighs and needs skirts that move with them. A higher one only
  // trims the trunk and pelvis. The flare grows with length: with a belly of 1, a hem at 0.5 gives
  // 0.075 + 0.055 + 0.021 = 0.151.
  if (jacket.hem < 0.8f)
    AddSkirts(cloth, figure, jacket.hem,
              0.075f + 0.055f * figure.physique.belly + (0.8f - jacket.hem) * 0.07f,
              jacket.tatters);
  else
    cloth.Keep(AboveHem(jacket.hem, jacket.tatters));
  for (Side side : rig::kSides) {
    // The comparison serves as an index: 0 for left, 1 for right.
    const float sleeve = jacket.sleeves[side == Side::Right];
    if (jacket.skin && sleeve < kWrist) BareArm(figure, side, *jacket.skin, sleeve);
    // Sleeves are measured in half arms, so 1 ends at the elbow. With an arm of 0.74 that is 0.37,
    // the radius of a ball about the shoulder that bounds the cloth.
    const float length = sleeve * figure.physique.bones.arm / 2;
    AddArm(cloth, figure, side, jacket.ease,
           Ball(figure.skeleton.OnArm(side, 0), length).Ragged(jacket.tatters * 0.6f, 0.035f));
  }
  const Form collar = Hoop({0, 1.505f, -0.012f}, 0.066f, 0.022f).Turned({22, 0, 0});
  cloth.Wrinkle(0.005f, {0.07f, 0.04f, 0.07f}).On("Chest").Add(collar, 0.006f);
  return cloth.Stain(Blotches({0.07f, 0.05f, 0.07f}, 0.4f), jacket.cloth.Shaded(0.75f), 0.04f);
}

Clay& Wear(Figure& figure, const Trousers& trousers) {
  // The triangle budget follows the length of the cloth: a waist at 1.1 and a cuff at 0.3 give
  // 264. The waist must be above the cuff for the count to be positive.
  Clay& cloth = figure.Layer(
      trousers.cloth, {static_cast<int>(330 * (trousers.waist - trousers.cuff)), 0.012f, 0.028f});
  AddPelvis(cloth, figure, trousers.ease * 0.6f);
  for (Side side : rig::kSides)
    AddLeg(cloth, figure, side, trousers.ease, AboveHem(trousers.cuff, trousers.tatters));
  return cloth.Keep(Below(trousers.waist))
      .Wrinkle(0.006f, {0.08f, 0.045f, 0.08f})
      .Stain(Blotches({0.08f, 0.06f, 0.08f}, 0.4f), trousers.cloth.Shaded(0.75f), 0.04f);
}

Clay& Wear(Figure& figure, Trousers trousers, const Boots& boots) {
  Clay& leather = figure.Layer(boots.leather, {170, 0.01f});
  const float girth = figure.physique.legs;
  for (Side side : rig::kSides) {
    const Vec3 ankle = figure.skeleton.OnLeg(side, 2);
    // The shaft of the boot follows the shin's own slope instead of standing upright, so it stays
    // centred on the leg.
    const Vec3 up = glm::normalize(figure.skeleton.OnLeg(side, 1) - ankle);
    const float x = ankle.x;
    leather.On(Sided("Shin", side))
        .Add(Drum({ankle, 0.046f * girth}, {ankle + up * (boots.height - ankle.y),
                                            (0.042f + boots.height * 0.035f) * girth}));
    leather.On(Sided("Foot", side))
        .Add(Limb({{{x, 0.045f, -0.015f}, 0.052f * girth}, {{x, 0.03f, 0.14f}, 0.048f * girth}}),
             0.04f);
  }
  // The rounded foot dips below the ground, at the toe to 0.03 - 0.048 = -0.018 for a girth of 1.
  // Cutting at 0 gives it a flat sole.
  leather.Keep(Above(0)).Stain(Below(0.04f), kMud, 0.1f, 0.8f).Stain(Below(0.02f), kSoot, 0.02f);
  // Replaces whatever cuff the caller set, in this function's own copy. The 0.02 of overlap keeps
  // a gap from opening at the top of the boot: a height of 0.36 puts the cuff at 0.34.
  trousers.cuff = boots.height - 0.02f;
  return Wear(figure, trousers);
}

Clay& Wear(Figure& figure, const Skirt& skirt) {
  Clay& cloth = figure.Layer(skirt.cloth, {300, 0.012f, 0.06f});
  AddPelvis(cloth, figure, 0.03f);
  AddSkirts(cloth, figure, skirt.hem, skirt.flare, skirt.tatters);
  // A core on the hips takes some of the swing out of it.
  cloth.On("Hips").Add(Drum({{0, 0.95f, 0}, 0.11f}, {{0, skirt.hem, -0.01f}, skirt.flare * 1.15f}) &
                       AboveHem(skirt.hem, skirt.tatters));
  // Far taller than it is wide, so the noise stretches into upright folds. The stain uses the same
  // proportions, so its streaks run along the pleats.
  const Vec3 pleat(0.05f, 0.7f, 0.05f);
  return cloth.Wrinkle(0.012f, pleat).Stain(Blotches(pleat, 0.4f), skirt.cloth.Shaded(0.7f), 0.03f);
}

void Belt(Figure& figure, Clay& garment, Paint leather, float height) {
  // A wider belly needs a wider print: 0.22 on each side for a belly of 1, 0.175 for 0.7.
  const float halfWidth = 0.15f * figure.physique.belly + 0.07f;
  garment.Print(Band({0, height, 0}, engine::kUp, 0.06f) & Trunk(halfWidth), leather);
  const auto buckle = shapes::Box({0.055f, 0.046f, 0.02f}).In(shapes::kBrass).Shaded(0.75f);
  figure.Pin(buckle, garment, garment.Touch({0, height, 0}));
}

void Sash(Clay& garment, Side shoulder, Paint leather, float width) {
  // The band's centre line is x = 0.58 * (y - 1.28) toward `shoulder`, so it crosses the middle of
  // the chest at 1.28 and reaches the other side lower down. It stops at 1.06, about the height of
  // a belt.
  garment.Print(Band({0, 1.28f, 0}, {1, -Sign(shoulder) * 0.58f, 0}, width) & Above(1.06f),
                leather);
}

void Braces(Clay& garment, Paint leather, float apart) {
  garment.Print(Band({apart, 1.25f, 0}, {1, -0.08f, 0}, 0.04f).Paired() & Above(1.02f), leather);
}

void Neckline(Clay& garment, Paint under, float depth) {
  // The slanted plane and its mirror image leave a V with its point at `depth`: 0.1 higher it is
  // open 0.042 to each side. The second plane keeps the print off the back.
  garment.Print(
      Beyond({0, depth, 0}, {-1, 0.42f, 0}).Paired() & Beyond({0, 0, 0.04f}, engine::kForward),
      under);
}

void Lapels(Clay& coat, Paint facing) {
  const Form front = Beyond({0, 0, 0.03f}, engine::kForward);
  // The first plane widens the lapel upward from 1.26 and the second narrows it again toward the
  // neck. They meet near y = 1.43, where the lapel is about 0.12 wide on each side.
  const Form lapels =
      Beyond({0, 1.26f, 0}, {-1, 0.72f, 0}) & Beyond({0.06f, 1.5f, 0}, {-1, -0.9f, 0});
  coat.Print(lapels.Paired() & front, facing)
      .Print(Beyond({0, 1.02f, 0}, {-1, -0.1f, 0}).Paired() & front, kSoot);
  // Comes last because it overlaps the lapels and has to cover the facing between them.
  Neckline(coat, kSoot, 1.36f);
}

void Facings(Figure& figure, Clay& jacket, Paint cuffs, uint32_t straps) {
  jacket.Print(Ball(figure.skeleton.OnArm(Side::Right, 2), 0.11f).Paired(), cuffs);
  const auto strap = shapes::Box({0.1f, 0.042f, 0.012f}, 0.003f).In(shapes::Matte(straps, 0.3f)) +
                     shapes::Rivet(0.008f).At(0, 0, 0.006f).In(shapes::kBrass);
  for (Side side : rig::kSides) {
    // Touch looks straight down here, to find the top of the shoulder and not the front of the
    // chest.
    const Vec3 on = jacket.Touch(
        {Sign(side) * figure.physique.bones.shoulder * 0.78f, 1.5f, -0.015f}, -engine::kUp);
    figure.Fit(strap.Turned(-80, 0, 0).Turned(0, 0, -Sign(side) * 16).At(on), "Chest");
  }
}

void Buttons(Figure& figure, const Clay& garment, float x, int count) {
  const auto button = shapes::Spindle({{0, 0.011f}, {0.009f, 0}}, {.sides = 5}).In(shapes::kBrass);
  for (int i = 0; i < count; ++i) {
    // Buttons go down from 1.41 in steps of 0.085, so a row of four ends at 1.155.
    figure.Pin(button, garment, garment.Touch({x, 1.41f - 0.085f * static_cast<float>(i), 0}));
  }
}

void Pouches(Figure& figure, const Clay& garment, engine::Vec2 at, Vec3 size, uint32_t colour) {
  // The flap overhangs the pouch at the front and sides, and its top stands 0.02 of the height
  // above it, so the two never share a face there.
  const auto flap = shapes::Box(size * Vec3(1.08f, 0.4f, 1.25f))
                        .At(0, size.y * 0.32f, 0)
                        .In(shapes::Matte(colour));
  const auto pouch = shapes::Box(size).In(shapes::Matte(colour)).Shaded(0.8f) + flap;
  for (Side side : rig::kSides) {
    // Moved out by a quarter of its depth, the pouch keeps its back quarter sunk in the cloth and
    // shows no gap on a curved surface.
    figure.Pin(pouch.At(0, 0, size.z * 0.25f), garment,
               garment.Touch({Sign(side) * at.x, at.y, 0}));
  }
}

void Knapsack(Figure& figure, uint32_t canvas, uint32_t blanket) {
  figure.Layer(Cloth(canvas), {50, 0.015f})
      .On("Chest")
      .Add(Brick({0, 1.28f, -0.19f}, {0.14f, 0.16f, 0.08f}, 0.04f));
  figure.Layer(Cloth(blanket), {70, 0.012f})
      .On("Chest")
      .Add(Limb({{{0, 1.5f, -0.2f}, 0.058f},
                 {{0.15f, 1.48f, -0.2f}, 0.058f},
                 {{0.21f, 1.36f, -0.2f}, 0.05f}})
               .Paired());
}

void Strap(Figure& figure, Clay& garment, float height) {
  garment.Print(Band({0, height, 0}, {0.12f, 1, 0}, 0.036f) & Trunk(0.185f), kBrownLeather);
  const auto buckle = shapes::Box({0.04f, 0.05f, 0.014f}).In(shapes::kSteel).Shaded(0.7f);
  // The strap slopes by 0.12, so at x = -0.04 its middle is about 0.005 above `height`. The buckle
  // is raised to match.
  figure.Pin(buckle, garment, garment.Touch({-0.04f, height + 0.005f, 0}));
}

shapes::Shape Chain(Vec3 from, Vec3 to, int links) {
  const Vec3 step = (to - from) / static_cast<float>(links);
  const float size = glm::length(step);
  // Stretched to 1.55, the ring's centre line reaches 0.65 of a step each way from its middle.
  // That is more than half a step, so neighbouring links overlap.
  const auto link =
      shapes::Ring(size * 0.42f, size * 0.13f, 5).Scaled({1, 1.55f, 1}).Turned(90, 0, 0);
  shapes::Shape chain;
  for (int i = 0; i < links; ++i) {
    // Every second link is turned by 80 degrees, so that it passes through its neighbours instead
    // of lying flat on them. Links sit at the middle of their steps, which keeps the chain between
    // its two ends.
    chain += link.Turned(0, 0, i % 2 ? 80 : 0)
                 .Facing(step)
                 .At(from + step * (static_cast<float>(i) + 0.5f));
  }
  return chain.In(shapes::kIron);
}

}  // namespace art::cast
