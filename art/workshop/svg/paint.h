#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace art::svg {

struct Colour {
  constexpr Colour(uint32_t hex, float opacity = 1) : rgb(hex), alpha(opacity) {}

  Colour Towards(Colour other, float share) const;
  /// Lighter and darker both turn warmer, as things do under a desk lamp.
  Colour Lighter(float share) const { return Towards(0xfffbea, share); }
  Colour Darker(float share) const { return Towards(0x0c0603, share); }
  constexpr Colour Faded(float opacity) const { return {rgb, opacity}; }

  uint32_t rgb;
  float alpha;
};

/// The gradients, filters and masks that a piece of markup refers to. Each is named after its
/// content, so equal ones merge and recipes never have to invent ids.
class Definitions {
 public:
  /// Returns the `url(#id)` of the element with this tag, attributes and body.
  std::string Define(std::string_view tag, std::string_view attributes, std::string_view body);
  void Merge(const Definitions& other);
  std::string Markup() const;

 private:
  std::map<std::string, std::string> elements_;
};

/// A colour or a gradient, to fill or stroke with.
struct Paint {
  Paint(Colour colour);
  Paint(uint32_t hex) : Paint(Colour(hex)) {}
  Paint(std::string_view tag, std::string_view attributes, std::string_view stops);

  Definitions definitions;
  std::string value;
};

struct Stop {
  float offset;
  Colour colour;
};
using Stops = std::initializer_list<Stop>;

/// Gradients span the bounds of each shape that they paint, from (0, 0) at its top left to (1, 1).
Paint Linear(glm::vec2 from, glm::vec2 to, Stops stops);
Paint Downward(Stops stops);
Paint Across(Stops stops);
Paint Radial(Stops stops, glm::vec2 centre = {0.5f, 0.5f}, float radius = 0.5f);

}  // namespace art::svg
