#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "art/workshop/shelf.h"
#include "art/workshop/svg/figure.h"
#include "engine/assets/image.h"

namespace art::svg {

/// A figure that becomes a sprite. Lengths are the interface's units.
struct Drawing {
  std::string name;
  glm::vec2 size;
  Figure figure;
  /// The width of the side rims and the height of the others, which keep their size when the
  /// sprite is stretched.
  glm::vec2 border{0};
};
using Drawings = std::vector<Drawing>;

/// What lies within `size` around the origin. Throws if the markup is not sound.
engine::Image Rasterise(const Figure& figure, glm::vec2 size, float pixelsPerUnit);

/// The same over an opaque picture, which `size` spans.
void DrawOver(engine::Image& ground, const Figure& figure, glm::vec2 size);

/// Adds a recipe that packs what `groups` draw into one atlas.
void AddAtlas(Shelf& shelf, std::string name, std::vector<Drawings (*)()> groups);

}  // namespace art::svg
