#pragma once

#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "art/workshop/svg/paint.h"

namespace art::svg {

/// The primitives of an SVG filter; effects.h makes them.
struct Effect {
  std::string primitives;
};

/// A piece of a drawing, as a value: every operation returns a changed copy, and `a + b` lays b
/// over a. The origin is the drawing's centre, y points down and angles turn clockwise, in degrees.
/// A shape shows nothing until it is filled or stroked; the first paint it is given holds.
class Figure {
 public:
  Figure() = default;
  explicit Figure(std::string markup) : markup_(std::move(markup)) {}

  Figure Fill(const Paint& paint) const;
  Figure Stroke(const Paint& paint, float width) const;
  /// Breaks strokes into square-ended dashes.
  Figure Dashed(float dash, float gap) const;
  Figure Opacity(float opacity) const;
  Figure With(const Effect& effect) const;

  /// Keeps only what lies inside, or outside, the unpainted `shape`.
  Figure Inside(const Figure& shape) const;
  Figure Outside(const Figure& shape) const;
  /// Shows through as much as the painted `mask` is white and opaque.
  Figure MaskedBy(const Figure& mask) const;

  Figure At(float x, float y) const;
  Figure At(glm::vec2 place) const { return At(place.x, place.y); }
  Figure Turned(float degrees) const;
  Figure Scaled(float x, float y) const;
  Figure Scaled(float factor) const { return Scaled(factor, factor); }

  /// The figure and its reflection across x = 0.
  Figure Mirrored() const;
  /// `count` copies, turned evenly about the origin.
  Figure Around(int count) const;
  /// `count` copies, each `step` further on.
  Figure Repeated(int count, glm::vec2 step) const;

  Figure& operator+=(const Figure& over);
  friend Figure operator+(Figure under, const Figure& over) { return std::move(under += over); }

  /// A whole SVG document of that size.
  std::string Document(glm::vec2 size) const;

 private:
  Figure Grouped(std::string_view attributes, const Definitions& needed = {}) const;

  std::string markup_;
  Definitions definitions_;
};

/// Shapes are centred on the origin.
Figure Box(float width, float height, float cornerRadius = 0);
Figure Circle(float radius);
Figure Ellipse(float radiusX, float radiusY);
Figure Star(float outerRadius, float innerRadius, int points = 5);

/// From SVG path data. Where outlines overlap they leave a hole.
Figure Path(std::string_view data);
Figure Line(glm::vec2 from, glm::vec2 to);
Figure Polygon(std::span<const glm::vec2> corners);
/// A smooth open line through `points`.
Figure Curve(std::span<const glm::vec2> points);

enum class Face { Heading, Typed, Italic };
/// One line, centred on the origin by its capitals.
Figure Text(std::string_view text, float size, Face face = Face::Heading, float spacing = 0);

}  // namespace art::svg
