/*
 * Sculpts a zombie's head in soft clay and fits hard teeth and eyes to it, all steered by one
 * DeadFace. AddHead starts with the neck, which is a layer of its own, then passes a single head
 * layer through skull, jaw, eyes, nose and mouth. That order matters, because the carving steps
 * cut and stain what the shaping steps have added. The jaw, the mouth opening and the lower teeth
 * all take their height from LowerLip, so they stay together as the gape changes.
 */
#include "art/cast/dead_head.h"

#include "art/cast/palette.h"
#include "art/cast/wounds.h"
#include "art/workshop/shapes/solids.h"

namespace art::cast {

using namespace sculpt;

namespace {

constexpr Vec3 kEye{0.032f, 0, 0.066f};
constexpr float kUpperLip = -0.058f;

// A gape of 1 puts the lip at -0.058 - 0.044 = -0.102, and a gape of 0 brings it up to meet the
// upper lip.
float LowerLip(const DeadFace& face) { return kUpperLip - 0.044f * face.gape; }

void ShapeSkull(Clay& head, const DeadFace& face) {
  // The default gaunt of 0.6 leaves 0.4 of the flesh, so the cheeks are 0.0548 wide. A gaunt below
  // 0 takes flesh past 1 and swells them.
  const float flesh = 1 - face.gaunt;
  head.On("Skull")
      .Add(Egg({0, 0.035f, -0.012f}, {0.073f, 0.082f, 0.096f}))
      .Add(Egg({0, -0.022f, 0.03f}, {0.05f + 0.012f * flesh, 0.05f, 0.054f}), 0.02f)
      .Add(Egg({0, -0.046f, 0.058f}, {0.034f * face.grin, 0.024f, 0.035f}), 0.012f)
      .Add(
          Limb({{{0.046f, -0.023f, 0.062f}, 0.015f}, {{0.064f, -0.012f, 0.015f}, 0.009f}}).Paired(),
          0.012f);
  if (face.ears > 0) {
    // The direction is very nearly of unit length, so `ears` is the distance from the ear's root
    // to its tip.
    const Vec3 tip = Vec3(0.07f, 0.02f, -0.01f) + Vec3(0.62f, 0.75f, -0.25f) * face.ears;
    head.Add(Web({0.064f, -0.03f, 0}, {0.055f, 0.05f, 0}, tip, 0.01f).Paired(), 0.008f)
        .Stain(Ball(glm::mix(Vec3(0.08f, 0, 0), tip, 0.3f), face.ears * 0.2f).Paired(), kGore,
               0.02f, 0.7f);
  } else {
    head.Add(
        Egg({0.076f, -0.006f, -0.008f}, {0.007f, 0.026f, 0.016f}).Turned({-12, -30, -12}).Paired(),
        0.005f);
  }
}

void ShapeJaw(Clay& head, const DeadFace& face) {
  const float flesh = 1 - face.gaunt, chin = LowerLip(face) - 0.02f;
  head.On("Jaw")
      .Add(Limb({{{0.052f, -0.04f, -0.004f}, 0.012f},
                 {{0.046f, chin + 0.032f, 0.008f}, 0.012f},
                 {{0.014f, chin, 0.064f}, 0.016f}})
               .Paired(),
           0.012f)
      .Add(Egg({0, chin + 0.03f, 0.026f}, {0.04f + 0.016f * flesh, 0.034f + 0.006f * flesh, 0.05f}),
           0.02f);
  // The sum and difference of centre and half height keep the top of this egg at -0.04 while its
  // bottom follows the chin. At a gape of 1 the chin is at -0.122, so the centre is -0.081 and the
  // half height 0.041.
  head.Add(Egg({0, chin / 2 - 0.02f, 0.004f}, {0.034f * face.grin, -chin / 2 - 0.02f, 0.04f}),
           0.01f);
  // A bloated face has no hollow cheeks, and the depth and stain below would turn negative for it.
  if (face.gaunt <= 0) return;
  const Form hollow =
      Egg({0.05f + 0.024f * face.grin, -0.058f, 0.056f}, Vec3(0.034f, 0.026f, 0.034f)).Paired();
  head.Cut(hollow, 0.014f * face.gaunt).Stain(hollow, kBruise, 0.022f, 0.9f * face.gaunt);
}

void CarveEyes(Clay& head) {
  const Form sockets = Egg(kEye + Vec3(0.001f, 0, 0.017f), {0.021f, 0.018f, 0.026f}).Paired();
  // The sockets are cut before the brow is added, so that the cut can't eat into the brow. The
  // clay was last set to the jaw, hence the return to the skull, which the nose relies on too.
  head.Cut(sockets, 0.006f)
      .On("Skull")
      .Add(Limb({{{0.008f, 0.009f, 0.084f}, 0.009f},
                 {{0.036f, 0.021f, 0.078f}, 0.011f},
                 {{0.058f, 0.022f, 0.054f}, 0.008f}})
               .Paired(),
           0.008f)
      .Stain(Egg(kEye + Vec3(0, -0.007f, 0.008f), {0.027f, 0.025f, 0.03f}).Paired(), kBruise,
             0.014f)
      .Stain(Ball(kEye - Vec3(0, 0.003f, -0.002f), 0.021f).Paired(), kGullet, 0.008f);
}

void CarveNose(Clay& head, const DeadFace& face) {
  if (face.hasNose) {
    head.Add(Limb({{{0, 0.004f, 0.082f}, 0.006f}, {{0, -0.027f, 0.104f}, 0.008f}}), 0.008f)
        .Add(Ball({0.011f, -0.032f, 0.092f}, 0.008f).Paired(), 0.006f)
        .Stain(Ball({0, -0.041f, 0.097f}, 0.009f), kOldBlood, 0.008f);
    return;
  }
  const Form hole =
      Limb({{{0.002f, -0.014f, 0.094f}, 0.005f}, {{0.007f, -0.032f, 0.091f}, 0.009f}}).Paired();
  // The stump of the ridge goes on first, so that the nostrils are cut through it as well.
  head.Add(Limb({{{0, 0.004f, 0.08f}, 0.007f}, {{0, -0.018f, 0.088f}, 0.009f}}), 0.008f)
      .Cut(hole, 0.002f)
      .Print(Limb({{{0, -0.014f, 0.093f}, 0.007f}, {{0, -0.031f, 0.088f}, 0.0145f}}), kGullet);
}

void CarveMouth(Clay& head, const DeadFace& face) {
  const float half = (kUpperLip - LowerLip(face)) / 2;
  // A margin grows the box and its rounding alike. The cut uses none, while the stains use a
  // little, so that they reach past the edge of the hole onto the lips.
  auto mouth = [&](float margin) {
    return Brick({0, kUpperLip - half, 0.08f}, Vec3(0.03f * face.grin, half, 0.055f) + margin,
                 0.015f + margin);
  };
  head.Cut(mouth(0), 0.003f).Stain(mouth(0.008f), kOldBlood, 0.016f, 0.85f);
  if (face.drools) Bleed(head, {0.004f, LowerLip(face) - 0.002f, 0.074f}, 0.022f, 0.05f);
  head.Print(mouth(0.004f), kBlood)
      .Stain(mouth(0.006f) & Beyond({0, 0, 0.062f}, {0, 0, -1}), kGullet, 0.006f);
}

/// A row of teeth on y = 0 that point up.
shapes::Shape Teeth(const DeadFace& face, int seed) {
  shapes::Shape row;
  for (int i = -3; i <= 3; ++i) {
    // Seven places stand on an arc, the outermost 3 * 0.37 = 1.11 radians from the middle. The
    // callers' seeds, 10 and 30, are far enough apart that the two rows share no jitter and so
    // don't match.
    const float luck = shapes::Jitter(seed + i), around = static_cast<float>(i) * 0.37f;
    // Blunt rows lose a tooth where the luck is high, but a fanged row keeps all seven, so its
    // long second teeth can't go missing.
    if (face.fangs == 0 && luck > 0.72f) continue;
    const float length = face.fangs > 0 && std::abs(i) == 2 ? face.fangs : 0.016f + 0.003f * luck;
    row += shapes::Lathe({{0, 0.0058f * face.grin}, {length, face.fangs > 0 ? 0 : 0.0036f}},
                         {.sides = 4})
               .Turned(6 * luck, 0, 9 * luck)
               .At(0.029f * face.grin * std::sin(around), 0, 0.03f * std::cos(around));
  }
  // The stain is 0.75 at the root and is gone at a height of 0.015, close to the tip of an
  // ordinary tooth.
  return row.In(kIvory).Stained(
      0x6c4828, [](const shapes::Vertex& vertex) { return 0.75f - vertex.at.y * 50; });
}

void FitEyes(Figure& figure, const DeadFace& face) {
  const auto ball =
      shapes::Spindle({{0, 0.0145f}, {0.008f, 0.008f}, {0.011f, 0}}, {.sides = 6})
          .In(shapes::Glowing(face.eyes))
          .Stained(0x300808,
                   [](const shapes::Vertex& vertex) { return vertex.at.z < 0.004f ? 0.7f : 0; })
          .Stained(0xffffff,
                   [](const shapes::Vertex& vertex) { return vertex.at.z > 0.01f ? 0.9f : 0; });
  const auto eye = ball.Scaled({1.1f, 0.8f, 1}).Turned(0, 0, 16).At(kEye);
  // With one eye missing, the one on the +x side remains. Eyes are kept at a distance, where the
  // teeth are dropped.
  figure.FitToHead(face.hasBothEyes ? eye.Paired() : eye, "Skull", Figure::Seen::Far);
}

}  // namespace

void AddDeadNeck(Figure& figure, Paint skin) {
  const Vec3 top = figure.skeleton.Joint("Head");
  // Thin arms don't thin the neck below 0.9 of the usual girth.
  const float girth = 0.043f * std::max(figure.physique.arms, 0.9f);
  const float throat = 0.034f * figure.physique.bones.head;
  Clay& neck = figure.Layer(skin, {70, 0.006f});
  neck.On("Chest").Add(Ball({0, 1.46f, -0.015f}, girth * 1.2f));
  // The neck hangs on its own bones and not on the skull, so it stays whole when a death shrinks
  // the skull, and its bloody top then shows as the stump.
  neck.On("Neck")
      .Add(Limb({{{0, 1.51f, -0.015f}, girth}, {top, throat}}), 0.02f)
      .Add(Limb({{{0.012f, 1.47f, girth * 0.8f}, 0.008f}, {top + Vec3(throat * 0.9f, 0, 0), 0.01f}})
               .Paired(),
           0.012f);
  Rot(neck, 0.05f)
      .Stain(Above(top.y + 0.01f), kBlood, 0.03f)
      .Stain(Ball(top + Vec3(0, -0.02f, throat), throat), kGullet, 0.03f);
}

Clay& AddHead(Figure& figure, const DeadFace& face) {
  AddDeadNeck(figure, face.skin);
  Clay& head = figure.Layer(face.skin, {800, 0.003f, 0.008f}).At(figure.skeleton.HeadSpace());
  Rot(head, 0.05f);
  ShapeSkull(head, face);
  ShapeJaw(head, face);
  CarveEyes(head);
  CarveNose(head, face);
  CarveMouth(head, face);
  FitEyes(figure, face);
  // Teeth point up, so the upper row is turned over. Both rows are sunk a few millimetres into
  // their lips to hide the roots, and the lower one is smaller and rides on the jaw.
  figure.FitToHead(Teeth(face, 10).Turned(0, 0, 180).At(0, kUpperLip + 0.004f, 0.056f));
  figure.FitToHead(
      Teeth(face, 30).Scaled({0.9f, 0.85f, 0.9f}).At(0, LowerLip(face) - 0.003f, 0.046f), "Jaw");
  return head;
}

}  // namespace art::cast
