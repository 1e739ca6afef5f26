/*
 * Makes hats, hoods and goggles that fit the heads of both the living and the dead. The clay
 * pieces begin as a layer in the head's space and differ in the bone they follow: hats have one of
 * their own, so they can leave the head, while a hood stays with the skull. Goggles are a hard
 * shape that the caller has to fit.
 */
#include "art/cast/headgear.h"

#include "art/cast/palette.h"
#include "art/workshop/shapes/solids.h"

namespace art::cast {

using namespace sculpt;

Clay& Hat(Figure& figure, Paint paint, int triangles) {
  return OnSkull(figure, paint, triangles).On("Hat");
}

Clay& OnSkull(Figure& figure, Paint paint, int triangles) {
  return figure.Layer(paint, {triangles, 0.004f}).At(figure.skeleton.HeadSpace()).On("Skull");
}

Form HatBand(float height) {
  // The egg is so tall that the slice between the two planes has nearly upright walls. `height`
  // has to be above 0.044, or nothing is left.
  return Egg({0, 0.055f, -0.006f}, {0.085f, 0.3f, 0.106f}) & Above(0.044f) & Below(height);
}

Clay& Helmet(Figure& figure, Paint steel, Vec3 tilt) {
  // The slanted plane keeps the hollow low at the back and lets it rise toward the front, where
  // the flat plane stops it at 0.04. The brow is therefore open while the nape stays covered.
  const Form underRim =
      Beyond({0, 0.04f, 0.06f}, {0, -1, 0}) & Beyond({0, 0.02f, 0.03f}, {0, -1, 0.9f});
  return Hat(figure, steel, 220)
      .At(figure.skeleton.HeadSpace() * engine::Pose{Vec3(0), engine::Euler(tilt)})
      .Add(Egg({0, 0.05f, -0.008f}, {0.094f, 0.092f, 0.114f}))
      .Add(Drum({{0, 0.05f, -0.02f}, 0.085f}, {{0, -0.012f, -0.02f}, 0.116f}), 0.015f)
      .Add(Egg({0, 0.044f, 0.06f}, {0.08f, 0.011f, 0.078f}), 0.018f)
      .Add(Limb({{{0, 0.125f, 0.045f}, 0.008f},
                 {{0, 0.142f, -0.01f}, 0.009f},
                 {{0, 0.118f, -0.08f}, 0.008f}}),
           0.008f)
      .Cut(underRim | Below(-0.012f))
      .Stain(Below(0.04f), steel.Shaded(0.65f), 0.04f);
}

Clay& PeakedCap(Figure& figure, Paint cloth, Paint band, float crown) {
  const Form peak = Egg({0, 0.047f, 0.076f}, {0.074f, 0.007f, 0.07f}).Turned({16, 0, 0});
  // With a crown of 0 the top is as wide as the band, 0.085. With 1 it spreads to 0.119, sits
  // higher and tips the opposite way to the peak.
  const Form top = Egg({0, 0.102f + 0.016f * crown, 0.004f},
                       {0.085f + 0.034f * crown, 0.024f, 0.105f + 0.028f * crown});
  Hat(figure, kBlackLeather, 50).Add(peak);
  return Hat(figure, cloth, 170)
      .Add(HatBand(0.1f))
      .Add(top.Turned({-16 * crown, 0, 0}), 0.025f)
      .Print(Below(0.074f), band);
}

Clay& Hood(Figure& figure, Paint cloth, float ease) {
  // The opening doesn't grow with `ease`, so a looser hood stands out further around the same
  // face.
  const Form face = Egg({0, -0.04f, 0.085f}, {0.066f, 0.1f, 0.09f});
  return OnSkull(figure, cloth, 240)
      .Add(Egg({0, 0.03f, -0.012f}, Vec3(0.08f, 0.088f, 0.1f) + ease))
      .Add(Egg({0, -0.045f, -0.015f}, Vec3(0.07f, 0.08f, 0.075f) + ease), 0.03f)
      .Wrinkle(0.003f, {0.03f, 0.05f, 0.03f})
      .Cut(face, 0.006f)
      .Stain(face, cloth.Shaded(0.5f), 0.015f);
}

shapes::Shape Goggles(const shapes::Finish& glass, const shapes::Finish& rim) {
  const auto cup =
      shapes::Spindle({{-0.02f, 0.027f}, {0.012f, 0.025f}, {0.012f, 0.02f}}, {.sides = 9}).In(rim);
  const auto lens = shapes::Spindle({{0.01f, 0.021f}, {0.015f, 0}}, {.sides = 9})
                        .In(glass)
                        .Stained(0xffffe0, [](const shapes::Vertex& vertex) {
                          // The front of the lens is at 0.015 and its edge at 0.01, so the glint
                          // starts at the middle and fades outward.
                          return vertex.at.z > 0.014f ? 0.8f : 0;
                        });
  // The turn comes before the move, so that a cup swivels about its own middle, and the mirroring
  // comes last, so that the other cup angles the opposite way.
  return (cup + lens).Turned(0, 16, 0).At(0.034f, 0, 0).Paired();
}

}  // namespace art::cast
