/*
 * Turns colours and gradients into SVG text. A plain colour becomes an rgba() value, while a
 * gradient is stored in the paint's own Definitions and its value is the url that refers to it.
 * Such a url resolves only in a document that also holds the element, so the definitions have to
 * travel with the value.
 */
#include "art/workshop/svg/paint.h"

#include <cmath>

#include <fmt/format.h>

namespace art::svg {
namespace {

std::string StopElements(Stops stops) {
  std::string markup;
  for (const Stop& stop : stops) {
    markup += fmt::format("<stop offset='{}' stop-color='#{:06x}' stop-opacity='{}'/>", stop.offset,
                          stop.colour.rgb, stop.colour.alpha);
  }
  return markup;
}

}  // namespace

// Mixes each 8-bit channel apart and keeps this colour's alpha. Halfway from 0x000000 to 0x0000ff
// gives lround(127.5) = 128, so 0x000080. The share must stay within 0 to 1, or a channel would
// spill into its neighbour's bits.
Colour Colour::Towards(Colour other, float share) const {
  uint32_t mixed = 0;
  for (int shift : {0, 8, 16}) {
    const float from = (rgb >> shift) & 0xff;
    const float to = (other.rgb >> shift) & 0xff;
    mixed |= std::lround(std::lerp(from, to, share)) << shift;
  }
  return {mixed, alpha};
}

std::string Definitions::Define(std::string_view tag, std::string_view attributes,
                                std::string_view body) {
  const std::string content = fmt::format("{}>{}</{}>", attributes, body, tag);
  const std::string id = fmt::format("d{:x}", std::hash<std::string>()(content));
  // emplace leaves an existing entry alone, so defining equal content twice gives one element and
  // the same url.
  elements_.emplace(id, fmt::format("<{} id='{}' {}", tag, id, content));
  return fmt::format("url(#{})", id);
}

void Definitions::Merge(const Definitions& other) {
  elements_.insert(other.elements_.begin(), other.elements_.end());
}

std::string Definitions::Markup() const {
  std::string markup;
  for (const auto& [id, element] : elements_) markup += element;
  return markup;
}

Paint::Paint(Colour colour)
    : value(fmt::format("rgba({},{},{},{})", colour.rgb >> 16, (colour.rgb >> 8) & 0xff,
                        colour.rgb & 0xff, colour.alpha)) {}

// Members are built in the order of their declaration, so `definitions` must stay declared before
// `value`, whose initializer calls it.
Paint::Paint(std::string_view tag, std::string_view attributes, std::string_view stops)
    : value(definitions.Define(tag, attributes, stops)) {}

Paint Linear(glm::vec2 from, glm::vec2 to, Stops stops) {
  return {"linearGradient",
          fmt::format("x1='{}' y1='{}' x2='{}' y2='{}'", from.x, from.y, to.x, to.y),
          StopElements(stops)};
}

Paint Downward(Stops stops) { return Linear({0, 0}, {0, 1}, stops); }

Paint Across(Stops stops) { return Linear({0, 0}, {1, 0}, stops); }

Paint Radial(Stops stops, glm::vec2 centre, float radius) {
  return {"radialGradient", fmt::format("cx='{}' cy='{}' r='{}'", centre.x, centre.y, radius),
          StopElements(stops)};
}

}  // namespace art::svg
