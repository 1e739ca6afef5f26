/*
 * Turns plain shapes into materials such as metal, wood, enamel and thread by stacking fills,
 * strokes and effects. The shaded solids share a dark outline derived from their own colour, so a
 * caller passes one colour and gets matching light, shade and edge. Icon and Stretchy then wrap a
 * figure as a named drawing with room for its shadow.
 */
#include "art/kit/materials.h"

#include "scenes/kit/measures.h"

namespace art::svg::desk {
namespace {

// The line is added after the raised effect, which therefore shades the fill alone and leaves the
// outline crisp.
Figure Inked(const Figure& shape, const Paint& paint, Colour colour) {
  return shape.Fill(paint).With(Raised(1.8f, 0.8f)) + shape.Stroke(colour.Darker(0.75f), 1.1f);
}

}  // namespace

Paint Sheen(Colour metal) {
  return Linear({0.1f, 0}, {0.8f, 1},
                {{0, metal.Lighter(0.75f)},
                 {0.3f, metal.Lighter(0.15f)},
                 {0.52f, metal.Darker(0.22f)},
                 {0.68f, metal.Lighter(0.25f)},
                 {1, metal.Darker(0.45f)}});
}

Figure Slab(const Figure& shape, Colour colour) {
  const Paint shading =
      Linear({0.25f, 0}, {0.7f, 1},
             {{0, colour.Lighter(0.2f)}, {0.45f, colour}, {1, colour.Darker(0.35f)}});
  return Inked(shape, shading, colour);
}

// The light falls a quarter of the way in from the left. The far edge is a little lighter than the
// band at 0.85, which makes the side seem to curve away.
Figure Cylinder(const Figure& shape, Colour colour) {
  const Paint shading = Across({{0, colour.Darker(0.25f)},
                                {0.27f, colour.Lighter(0.6f)},
                                {0.48f, colour},
                                {0.85f, colour.Darker(0.5f)},
                                {1, colour.Darker(0.3f)}});
  return shape.Fill(shading).Stroke(colour.Darker(0.75f), 1.1f);
}

Figure Ball(const Figure& shape, Colour colour) {
  const Paint shading = Radial(
      {{0, colour.Lighter(0.5f)}, {0.4f, colour}, {1, colour.Darker(0.6f)}}, {0.36f, 0.28f}, 0.8f);
  return shape.Fill(shading).Stroke(colour.Darker(0.75f), 1.1f);
}

Figure Polished(const Figure& shape, Colour metal) { return Inked(shape, Sheen(metal), metal); }

// Three strokes make a round rod: a dark rim showing 0.9 on either side, the metal, and a thin
// highlight moved up and left. A thickness of 5 gives widths of 6.8, 5 and 1.75.
Figure Wire(const Figure& lines, Colour metal, float thickness) {
  return lines.Stroke(metal.Darker(0.8f), thickness + 1.8f) +
         lines.Stroke(metal.Darker(0.25f), thickness) +
         lines.Stroke(metal.Lighter(0.6f), thickness * 0.35f)
             .At(-thickness * 0.1f, -thickness * 0.2f);
}

Figure Stitched(const Figure& lines) {
  // The groove is unbroken, while thread and thread shadow are dashed together so that their gaps
  // match.
  return lines.Stroke(kSoot.Faded(0.4f), 3.5f) +
         (lines.Stroke(kSoot.Faded(0.7f), 2.4f).At(0.4f, 0.9f) + lines.Stroke(0xc4a472, 1.7f))
             .Dashed(7, 4);
}

Figure Sprayed(const Figure& shape, Colour colour) {
  return shape.Fill(colour).With(Worn(3, 0.22f));
}

Figure Rivet(float radius, Colour metal) {
  return Circle(radius * 1.15f).Fill(kSoot.Faded(0.55f)).At(radius * 0.15f, radius * 0.3f) +
         Circle(radius).Fill(
             Radial({{0, metal.Lighter(0.85f)}, {0.45f, metal}, {1, metal.Darker(0.65f)}},
                    {0.35f, 0.3f}, 0.75f));
}

Figure AtCorners(const Figure& figure, float x, float y) {
  // One copy at the top left becomes a pair, and the pair becomes four. For (22, 15) the steps are
  // 44 across and 30 down.
  return figure.At(-x, -y).Repeated(2, {2 * x, 0}).Repeated(2, {0, 2 * y});
}

Figure Sparkle(float radius) { return Star(radius, radius * 0.16f, 4).Fill(0xfffdf0); }

Figure Finished(const Figure& object) {
  // Grain comes before the outline so that the line stays unworn, and the shadow comes last so
  // that the outlined shape casts it.
  return object.With(Grain({9, 9}, 0.1f)).With(Outline(kSoot, 1.5f)).With(Shadow(2.2f, 1.6f));
}

Drawing Icon(std::string name, const Figure& motif, float size) {
  constexpr float kRoomWithShadow = 115;
  // A motif 100 across in a space of 115 leaves 7.5 on each side. Scaling comes after finishing,
  // so line and shadow shrink with the motif.
  return {std::move(name), {size, size}, Finished(motif).Scaled(size / kRoomWithShadow)};
}

Drawing Stretchy(std::string name, glm::vec2 size, const Figure& figure, glm::vec2 rim) {
  using game::kit::kShadowRoom;
  // The size grows by the shadow's room on both sides, but the rim by one, since it is measured
  // from a single edge.
  return {std::move(name), size + 2 * kShadowRoom, figure, rim + kShadowRoom};
}

Figure Enamelled(const Figure& shape, Colour paint) {
  const Paint coat = Downward({{0, paint.Lighter(0.24f)},
                               {0.46f, paint.Lighter(0.03f)},
                               {0.54f, paint.Darker(0.06f)},
                               {1, paint.Darker(0.34f)}});
  const Figure chips =
      shape.Stroke(paint.Towards(kSilver, 0.6f), 6).With(Worn(6, 0.7f)).Inside(shape);
  return (shape.Fill(coat).With(Grain({22, 14}, 0.13f, 3)) + chips.Opacity(0.7f))
             .With(Raised(2.4f, 0.9f)) +
         shape.Stroke(kSoot, 1.6f);
}

}  // namespace art::svg::desk
