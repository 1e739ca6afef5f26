/*
 * Builds pictures as SVG text. The shape functions return bare elements around the origin, and
 * each operation wraps a copy of the markup in one more group, so later calls in a chain act on
 * the outside. Filters, masks and other definitions travel beside the markup and are merged
 * whenever figures meet, until Document writes both out. Document paints nothing by default, so a
 * shape stays invisible until it has a fill or a stroke.
 */
#include "art/workshop/svg/figure.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

namespace art::svg {
namespace {

// Filters and masks reach over any drawing; the rasteriser trims them to its bounds.
constexpr float kEverywhere = 8000;

// Fixed to the drawing's units, from -4000 to 4000. The default region ends a little outside the
// figure's bounds and would cut off wide blurs and shadows.
std::string Region(std::string_view unitsAttribute) {
  return fmt::format("{0}='userSpaceOnUse' x='{1}' y='{1}' width='{2}' height='{2}'",
                     unitsAttribute, -kEverywhere / 2, kEverywhere);
}

}  // namespace

// The attribute is inherited, so an inner fill wins: a figure that was filled before keeps that
// colour when it is filled again.
Figure Figure::Fill(const Paint& paint) const {
  return Grouped(fmt::format("fill='{}'", paint.value), paint.definitions);
}

Figure Figure::Stroke(const Paint& paint, float width) const {
  return Grouped(fmt::format("stroke='{}' stroke-width='{}'", paint.value, width),
                 paint.definitions);
}

Figure Figure::Dashed(float dash, float gap) const {
  // Round caps, the document's default, would lengthen each dash by the stroke's width and could
  // close the gaps.
  return Grouped(fmt::format("stroke-dasharray='{} {}' stroke-linecap='butt'", dash, gap));
}

Figure Figure::Opacity(float opacity) const {
  return Grouped(fmt::format("opacity='{}'", opacity));
}

Figure Figure::With(const Effect& effect) const {
  // Filters work in linear light unless told otherwise, which would shift the colours that the
  // effects write as plain sRGB values.
  Definitions needed;
  const std::string filter = needed.Define(
      "filter", Region("filterUnits") + " color-interpolation-filters='sRGB'", effect.primitives);
  return Grouped(fmt::format("filter='{}'", filter), needed);
}

// A mask shows what lies under white and hides what lies under black. The shape should come
// without a fill of its own, since that would win over the white.
Figure Figure::Inside(const Figure& shape) const { return MaskedBy(shape.Fill(0xffffff)); }

Figure Figure::Outside(const Figure& shape) const {
  // The shape has to come second, so that its black covers the white.
  return MaskedBy(Box(kEverywhere, kEverywhere).Fill(0xffffff) + shape.Fill(0x000000u));
}

Figure Figure::At(float x, float y) const {
  return Grouped(fmt::format("transform='translate({:.2f} {:.2f})'", x, y));
}

// Turns about the origin, clockwise for positive angles as y points down. Order matters: a circle
// moved to (10, 0) and then turned by 90 degrees ends up at (0, 10).
Figure Figure::Turned(float degrees) const {
  return Grouped(fmt::format("transform='rotate({})'", degrees));
}

// Strokes applied earlier in the chain are scaled along with the shape; later ones keep their
// width.
Figure Figure::Scaled(float x, float y) const {
  return Grouped(fmt::format("transform='scale({} {})'", x, y));
}

// Keeps the original and adds its reflection across the vertical axis, so half a symmetrical shape
// is enough.
Figure Figure::Mirrored() const { return *this + Scaled(-1, 1); }

// Copies turn about the origin, so the figure is moved outward first. A count of 6 sets them 60
// degrees apart, and 0 gives an empty figure.
Figure Figure::Around(int count) const {
  Figure ring;
  for (int i = 0; i < count; ++i) ring += Turned(360.0f * i / count);
  return ring;
}

Figure Figure::Repeated(int count, glm::vec2 step) const {
  Figure row;
  for (int i = 0; i < count; ++i) row += At(step * static_cast<float>(i));
  return row;
}

Figure& Figure::operator+=(const Figure& over) {
  // What is appended later is painted on top.
  markup_ += over.markup_;
  definitions_.Merge(over.definitions_);
  return *this;
}

std::string Figure::Document(glm::vec2 size) const {
  // The view is centred: a size of 100 x 50 starts at (-50, -25). Under the even-odd rule a
  // contour inside another of the same path cuts a hole.
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='{} {} {} {}' fill='none' "
      "fill-rule='evenodd' stroke-linejoin='round' stroke-linecap='round'><defs>{}</defs>{}</svg>",
      -size.x / 2, -size.y / 2, size.x, size.y, definitions_.Markup(), markup_);
}

Figure Figure::Grouped(std::string_view attributes, const Definitions& needed) const {
  Figure group(fmt::format("<g {}>{}</g>", attributes, markup_));
  group.definitions_ = definitions_;
  group.definitions_.Merge(needed);
  return group;
}

Figure Figure::MaskedBy(const Figure& mask) const {
  // The mask's markup may itself refer to filters or gradients, so its definitions have to come
  // along.
  Definitions needed = mask.definitions_;
  const std::string url = needed.Define("mask", Region("maskUnits"), mask.markup_);
  return Grouped(fmt::format("mask='{}'", url), needed);
}

Figure Box(float width, float height, float cornerRadius) {
  return Figure(fmt::format("<rect x='{}' y='{}' width='{}' height='{}' rx='{}'/>", -width / 2,
                            -height / 2, width, height, cornerRadius));
}

Figure Circle(float radius) { return Ellipse(radius, radius); }

Figure Ellipse(float radiusX, float radiusY) {
  return Figure(fmt::format("<ellipse rx='{}' ry='{}'/>", radiusX, radiusY));
}

Figure Star(float outerRadius, float innerRadius, int points) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Outer and inner corners alternate, starting with an outer one straight up. Five points make
    // ten corners, 36 degrees apart.
    const float angle = glm::radians(180.0f * i / points);
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    corners.emplace_back(radius * glm::sin(angle), -radius * glm::cos(angle));
  }
  return Polygon(corners);
}

Figure Path(std::string_view data) { return Figure(fmt::format("<path d='{}'/>", data)); }

Figure Line(glm::vec2 from, glm::vec2 to) {
  return Path(fmt::format("M{:.1f} {:.1f}L{:.1f} {:.1f}", from.x, from.y, to.x, to.y));
}

Figure Polygon(std::span<const glm::vec2> corners) {
  std::string data = "M";
  // Further pairs after an M are read as lines, so no L is needed.
  for (glm::vec2 corner : corners) data += fmt::format("{:.2f} {:.2f} ", corner.x, corner.y);
  return Path(data + "Z");
}

Figure Curve(std::span<const glm::vec2> points) {
  const int last = std::ssize(points) - 1;
  // Clamping repeats the end points where a span lacks a neighbour. At least one point is needed,
  // and a single one draws no span.
  auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
  std::string data = fmt::format("M{:.1f} {:.1f}", points[0].x, points[0].y);
  for (int i = 0; i < last; ++i) {
    // A Catmull-Rom span, as a cubic Bezier curve.
    const glm::vec2 leaving = point(i) + (point(i + 1) - point(i - 1)) / 6.0f;
    // For (0, 0), (6, 0), (12, 6) the first span leaves by (1, 0) and arrives by (4, -1). The next
    // leaves by (8, 1), directly opposite across (6, 0), which keeps the joint smooth.
    const glm::vec2 arriving = point(i + 1) - (point(i + 2) - point(i)) / 6.0f;
    data += fmt::format("C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f}", leaving.x, leaving.y,
                        arriving.x, arriving.y, point(i + 1).x, point(i + 1).y);
  }
  return Path(data);
}

Figure Text(std::string_view text, float size, Face face, float spacing) {
  const bool heading = face == Face::Heading;
  // SVG sets text on its baseline, so half the height of a capital is added to centre it. A
  // heading of size 20 has capitals 14 high and its baseline at y = 7.
  const float capitalHeight = size * (heading ? 0.7f : 0.58f);
  return Figure(
      fmt::format("<text y='{}' font-family='{}' font-weight='bold' font-style='{}' font-size='{}' "
                  "letter-spacing='{}' text-anchor='middle'>{}</text>",
                  capitalHeight / 2, heading ? "Bebas Neue" : "Courier Prime",
                  face == Face::Italic ? "italic" : "normal", size, spacing, text));
}

}  // namespace art::svg
