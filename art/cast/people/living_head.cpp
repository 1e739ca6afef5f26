/*
 * Models a living head as layers of clay in the head's space, shaped by the numbers in a
 * LivingFace. AddHead makes the skin, sends it through ShapeHead, ShapeEyes, ShapeNose and
 * ShapeMouth, and lays cropped hair over it. The order matters, because brows and lips are layers
 * of their own, placed by touching the skin's surface, which must have its shape by then. Beard
 * and Moustache use fixed places on the skull and do not consult the skin.
 */
#include "art/cast/people/living_head.h"

#include "art/cast/headgear.h"
#include "art/cast/palette.h"
#include "art/workshop/shapes/solids.h"

namespace art::cast {

using namespace sculpt;

namespace {

constexpr Vec3 kEye{0.031f, 0, 0.0665f};
// Longest in y, so blotches and wrinkles of this size run up and down like strands.
constexpr Vec3 kStrand{0.008f, 0.05f, 0.012f};

void ShapeHead(Clay& head, const LivingFace& face) {
  const float heavy = face.rugged;
  head.On("Neck").Add(Limb({{{0, -0.05f, -0.02f}, 0.04f + 0.008f * heavy},
                            {{0, -0.17f, -0.03f}, 0.04f + 0.01f * heavy}}));
  head.On("Skull")
      .Add(Egg({0, 0.032f, -0.008f}, {0.072f, 0.083f, 0.094f}), 0.01f)
      .Add(Egg({0, -0.03f, 0.026f}, {0.058f + 0.003f * heavy, 0.068f, 0.06f}), 0.015f)
      .Add(Limb({{{0.035f + 0.01f * heavy, -0.05f - 0.014f * heavy, 0.006f}, 0.013f},
                 {{0.005f + 0.01f * heavy, -0.088f - 0.006f * heavy, 0.064f}, 0.015f}})
               .Paired(),
           0.026f)
      .Add(Egg({0, -0.09f - 0.006f * heavy, 0.066f}, {0.016f + 0.01f * heavy, 0.015f, 0.016f}),
           0.008f)
      .Add(Ball({0.038f, -0.022f, 0.052f}, 0.02f).Paired(), 0.014f)
      .Add(
          Egg({0.074f, -0.008f, -0.004f}, {0.007f, 0.025f, 0.015f}).Turned({-12, -25, -8}).Paired(),
          0.004f)
      .Stain(Ball({0.046f, -0.03f, 0.068f}, 0.016f).Paired() | Ball({0, -0.028f, 0.105f}, 0.01f),
             Skin(0xd07860), 0.03f, 0.4f)
      .Stain(Egg({0, -0.085f, 0.04f}, {0.07f, 0.046f, 0.075f}), face.hair, 0.016f, face.stubble);
}

void ShapeEyes(Figure& figure, Clay& head, const LivingFace& face) {
  const Vec3 front = kEye + Vec3(0, 0, 0.016f);
  const Form opening =
      Egg(front, {0.0145f, 0.006f - 0.0014f * face.rugged, 0.016f}).Turned({0, 0, 5}).Paired();
  // The order carves the eye: a socket, the brow ridge, a ball for the lids, then the opening
  // through it. Cut any earlier, the opening would be filled by that ball. The lids' radius of
  // 0.0162 must stay above the eyeball's 0.0146, or the white would poke through.
  head.Cut(Egg(kEye + Vec3(0, 0.001f, 0.026f), {0.021f, 0.012f, 0.017f}).Paired(), 0.012f)
      .Add(Limb({{{0, 0.02f, 0.076f}, 0.008f + 0.003f * face.rugged},
                 {{0.044f, 0.021f, 0.064f}, 0.008f + 0.003f * face.rugged}})
               .Paired(),
           0.01f)
      .Add(Ball(kEye, 0.0162f).Paired(), 0.004f)
      .Cut(opening, 0.001f)
      .Stain(Ball(front, 0.016f).Paired(), face.skin.Shaded(0.72f), 0.014f, 0.8f)
      .Print(Egg(front + Vec3(0.001f, 0.0016f, -0.002f),
                 {0.0165f, 0.0066f - 0.0016f * face.rugged, 0.016f})
                 .Turned({0, 0, 6})
                 .Paired(),
             Hair(0x301e18));

  // White, iris and pupil share their end rings, (0.0133, 0.0062) and (0.0145, 0.003), so they
  // close without a gap. Change one and its neighbour must follow.
  const auto white = shapes::Spindle({{0, 0.0146f}, {0.008f, 0.0122f}, {0.0133f, 0.0062f}})
                         .In({.colour = 0xd8d0c4, .glow = 0.15f, .grime = 0});
  const auto iris = shapes::Spindle({{0.0133f, 0.0062f}, {0.0145f, 0.003f}})
                        .In({.colour = face.iris, .gloss = 0.8f, .glow = 0.3f, .grime = 0});
  const auto pupil = shapes::Spindle({{0.0145f, 0.003f}, {0.0149f, 0}}).In(shapes::kHollow);
  const auto glint = shapes::Decal(shapes::Circle(0.0011f, 6))
                         .At(0.002f, 0.002f, 0.0152f)
                         .In(shapes::Glowing(0xffffff));
  // Moves the eye and does not mirror it, so both glints fall on the same side, as from one light.
  for (Side side : rig::kSides)
    figure.FitToHead((white + iris + pupil + glint).At(kEye * Vec3(rig::Sign(side), 1, 1)));

  const float bushy = 0.0026f + 0.002f * face.rugged;
  auto on = [&](float x, float y) { return head.Touch({x, y, 0}); };
  figure.Layer(face.hair.Shaded(0.8f), {60, 0.001f})
      .At(head.Placement())
      .On("Skull")
      .Add(Limb({{on(0.013f, 0.019f - 0.005f * face.frown), bushy},
                 {on(0.026f, 0.02f - 0.002f * face.frown), bushy},
                 {on(0.04f, 0.021f), bushy},
                 {on(0.05f, 0.017f), bushy * 0.7f}})
               .Paired());
}

void ShapeNose(Clay& head, const LivingFace& face) {
  const float tip = 0.0072f + 0.0025f * face.rugged;
  head.Add(
          Limb({{{0, 0.008f, 0.081f}, 0.005f}, {{0, -0.027f, 0.096f + 0.005f * face.rugged}, tip}}),
          0.008f)
      .Add(Ball({0.0105f, -0.032f, 0.088f}, tip * 0.8f).Paired(), 0.005f)
      .Stain(Ball({0.008f, -0.039f, 0.092f}, 0.004f).Paired(), face.skin.Shaded(0.4f), 0.004f);
}

void ShapeMouth(Figure& figure, const Clay& head, const LivingFace& face) {
  const float full = 0.0048f - 0.0012f * face.rugged, half = 0.021f + 0.004f * face.rugged;
  auto knot = [&](float across, float up, float radius, float proud) {
    // Squaring `across` leaves the middle still and lifts the corners: smile 1 adds 0.0009 at 0.45
    // and 0.0041 at 0.95.
    const float y = -0.059f + 0.0045f * face.smile * across * across + up;
    return Knot{head.Touch({across * half, y, 0}) + Vec3(0, 0, proud), radius};
  };
  // `up` is positive for the upper lip and negative for the lower, hence the abs in the radii.
  // Both lips end at the same knot, 0.95 across, and so meet at the corner.
  auto lip = [&](float up) {
    return Limb({knot(0, up, std::abs(up) * 1.1f, -0.001f),
                 knot(0.45f, up * 0.9f, std::abs(up), -0.001f), knot(0.95f, 0, 0.0013f, -0.0005f)})
        .Paired();
  };
  figure.Layer(Skin(face.lips), {90, 0.001f})
      .At(head.Placement())
      .On("Skull")
      .Add(lip(full * 0.75f))
      .Add(lip(-full));
  // The dark line between the lips stands 0.0012 proud where they are sunk by 0.001, and it runs
  // past their ends, to 1.05 across.
  figure.Layer(Skin(0x48201c), {30, 0.0006f})
      .At(head.Placement())
      .On("Skull")
      .Add(Limb({knot(0, 0, 0.001f, 0.0012f), knot(0.5f, 0, 0.001f, 0.001f),
                 knot(1.05f, 0, 0.001f, 0.0004f)})
               .Paired());
}

Clay& Locks(Figure& figure, Paint hair, int triangles) {
  return OnSkull(figure, hair, triangles)
      .Stain(Blotches(kStrand, 0.45f), hair.Shaded(0.65f), 0.005f);
}

}  // namespace

Clay& AddHead(Figure& figure, const LivingFace& face) {
  Clay& head = figure.Layer(face.skin, {1300, 0.002f, 0.012f}).At(figure.skeleton.HeadSpace());
  ShapeHead(head, face);
  ShapeEyes(figure, head, face);
  ShapeNose(head, face);
  ShapeMouth(figure, head, face);
  // An egg 0.005 to 0.007 larger than the skull's, of which Keep leaves the crown, the back and a
  // strip at the sides.
  Locks(figure, face.hair, 150)
      .Add(Egg({0, 0.033f, -0.012f}, {0.079f, 0.089f, 0.099f}))
      .Wrinkle(0.002f, kStrand)
      .Keep(Beyond({0, 0.02f, 0.02f}, {0, 1, -0.75f}) |
                Brick({0, 0.01f, 0.022f}, {0.1f, 0.03f, 0.01f}),
            0.004f);
  // Brows and lips are already placed, so a caller may colour this clay, but a new shape would not
  // carry them along.
  return head;
}

void Beard(Figure& figure, Paint hair, float length) {
  Locks(figure, hair, 220)
      .Add(Limb({{{0.06f, -0.015f, 0.016f}, 0.009f},
                 {{0.05f, -0.066f, 0.022f}, 0.019f},
                 {{0.016f, -0.096f, 0.062f}, 0.023f}})
               .Paired())
      .Add(Limb({{{0, -0.095f, 0.045f}, 0.034f}, {{0, -0.1f - length, 0.072f}, 0.016f}}), 0.025f)
      .Wrinkle(0.0025f, kStrand);
}

// At sweep 0 the ends droop to y -0.075; at 1 they reach x 0.06 and turn up to -0.041, above the
// middle knot at -0.053.
void Moustache(Figure& figure, Paint hair, float sweep) {
  Locks(figure, hair, 80)
      .Add(Limb({{{0.006f, -0.046f, 0.088f}, 0.007f},
                 {{0.026f, -0.053f, 0.08f}, 0.0075f},
                 {{0.034f + 0.026f * sweep, -0.075f + 0.034f * sweep, 0.076f}, 0.004f}})
               .Paired());
}

}  // namespace art::cast
