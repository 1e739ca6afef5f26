/*
 * Makes two large surfaces, a ring of skyline and a sheet of water, from four-cornered faces. Both
 * compute corners from position alone, so neighbouring faces meet exactly, and both end in Glazed,
 * which overwrites gloss and glow on all vertices.
 */
#include "art/places/tools/distance.h"

#include "art/places/tools/patterns.h"

namespace art::places {
namespace {

using glm::vec2;
using glm::vec3;
using shapes::Rgb;
using shapes::Shape;

Shape Glazed(const Shape& shape, float gloss, float glow) {
  std::vector<shapes::Vertex> vertices(shape.Vertices().begin(), shape.Vertices().end());
  for (shapes::Vertex& vertex : vertices) {
    vertex.gloss = gloss;
    vertex.glow = glow;
  }
  return Shape(std::move(vertices));
}

}  // namespace

Shape Silhouette(const Skyline& skyline) {
  constexpr float kFooting = -10;
  const auto corner = [&](int piece, bool isCrest) {
    // The modulo makes the last corner identical to the first, closing the ring without a seam. It
    // also means pieces must not be zero.
    const vec3 out = Bearing(360.f * float(piece % skyline.pieces) / float(skyline.pieces));
    vec3 at = out * skyline.radius;
    at.y = isCrest ? skyline.height({at.x, at.z}) : kFooting;
    return Sketch::Corner{at, -out, Rgb(isCrest ? skyline.crest : skyline.foot)};
  };
  Sketch ring(0);
  for (int i = 0; i < skyline.pieces; ++i) {
    ring.Face(corner(i, false), corner(i + 1, false), corner(i + 1, true), corner(i, true));
  }
  return Glazed(ring.Done(), 0, 1);
}

Shape Water(vec2 from, vec2 to, float cell, uint32_t deep, uint32_t bright) {
  // Cells stretch to fit: 260 by 220 at 6 gives 43 by 37. The minimum of 1 keeps a tiny sheet from
  // dividing by zero.
  const glm::ivec2 cells = glm::max(glm::round((to - from) / cell), 1.f);
  const auto corner = [&](int column, int row) {
    const vec2 at = glm::mix(from, to, vec2(column, row) / vec2(cells));
    return Sketch::Corner{{at.x, 0, at.y},
                          {0.1f * Speckle(at), 1, 0.1f * Speckle(at + 1.f)},
                          glm::mix(Rgb(deep), Rgb(bright), Patches(at, cell * 3.3f, 0.35f))};
  };
  Sketch sheet(0.3f);
  for (int row = 0; row < cells.y; ++row) {
    for (int i = 0; i < cells.x; ++i) {
      sheet.Face(corner(i, row), corner(i + 1, row), corner(i + 1, row + 1), corner(i, row + 1));
    }
  }
  return Glazed(sheet.Done(), 1, 0.25f);
}

}  // namespace art::places
