/*
 * Turns a height function and a paint function into ground. Four large triangles are halved again
 * and again until each is short enough for its place, and the corners are then painted. Surface
 * queries walk down the same halving with the same test, so they agree with the drawn triangles,
 * and the physics field is sampled from those queries. `height`, `paint` and `foci` must therefore
 * be set first and stay as they are.
 */
#include "art/places/tools/terrain.h"

#include <algorithm>
#include <map>

#include "art/places/tools/patterns.h"

namespace art::places {
namespace {

using glm::vec2;
using glm::vec3;

/// Further off, the grime is too fine to be anything but speckles.
constexpr float kGrimeReach = 170;

/// A right-angled triangle. Halving them by a length that changes slowly over the land leaves no
/// cracks between large and small ones.
struct Tile {
  vec2 apex, left, right;

  vec2 Middle() const { return (left + right) / 2.f; }
  // The cut runs from the right angle to the middle of the longest side, which becomes the new
  // right angle. The order of corners keeps the winding, and Surface relies on that to face up.
  std::array<Tile, 2> Halves() const { return {{{Middle(), apex, left}, {Middle(), right, apex}}}; }
};

std::array<Tile, 4> WholeLand() {
  const float r = Terrain::kReach;
  const vec2 centre(0), a(-r, -r), b(-r, r), c(r, r), d(r, -r);
  return {{{centre, a, b}, {centre, b, c}, {centre, c, d}, {centre, d, a}}};
}

float LongestEdge(const Terrain& terrain, vec2 at) {
  const float outOfView = std::max(std::abs(at.x) * 0.8f + at.y * 0.6f - 3, 0.f);
  // At (40, -40) the player's limit is about 3.5 + 0.3 * 5 = 5 and the train's is 10.1, so edges
  // may be 5 m long. No term here grows by more than about 0.4 a metre, which keeps the change
  // slow.
  const float forPlayer = std::max(0.75f, 0.062f * glm::length(at)) + 0.3f * outOfView;
  const float forTrain = 2.1f + 0.2f * glm::distance(at, vec2(0, std::clamp(at.y, -100.f, 70.f)));
  float edge = std::min(forPlayer, forTrain);
  for (const Terrain::Focus& focus : terrain.foci) {
    edge = std::min(edge,
                    focus.edge + 0.4f * std::max(glm::distance(at, focus.at) - focus.radius, 0.f));
  }
  return edge;
}

// Judged at the middle of the longest side, so two tiles that share that side are both split or
// both left.
bool IsFineEnough(const Terrain& terrain, const Tile& tile) {
  return glm::distance(tile.left, tile.right) <= LongestEdge(terrain, tile.Middle());
}

// The halving ends only because the limit stays above 0, so a focus needs an `edge` above 0.
void Gather(const Terrain& terrain, const Tile& tile, std::vector<vec2>& corners) {
  if (IsFineEnough(terrain, tile)) {
    corners.insert(corners.end(), {tile.apex, tile.left, tile.right});
    return;
  }
  for (const Tile& half : tile.Halves()) Gather(terrain, half, corners);
}

/// How far `at` lies along each of the tile's short sides.
vec2 Shares(const Tile& tile, vec2 at) {
  // The short sides are equally long and square to each other, so one divisor serves both.
  const vec2 u = tile.left - tile.apex, v = tile.right - tile.apex;
  return vec2(glm::dot(at - tile.apex, u), glm::dot(at - tile.apex, v)) / glm::dot(u, u);
}

vec2 Gradient(const Terrain& terrain, vec2 at) {
  // The step follows the size of the triangles, 0.63 m where they may be 2.1 m, so far normals
  // skip bumps too small to be drawn.
  const float step = LongestEdge(terrain, at) * 0.3f;
  const auto rise = [&](vec2 way) { return terrain.height(at + way) - terrain.height(at - way); };
  return vec2(rise({step, 0}), rise({0, step})) / (2 * step);
}

shapes::Vertex Painted(const Terrain& terrain, vec2 at) {
  const vec2 gradient = Gradient(terrain, at);
  const Spot spot{at, terrain.height(at), glm::length(gradient)};
  const Soil soil = terrain.paint(spot);
  return {.at = {at.x, spot.height, at.y},
          .normal = glm::normalize(vec3(-gradient.x, 1, -gradient.y)),
          .colour = soil.colour,
          .gloss = soil.gloss,
          .grime = soil.grime * Ramp(glm::length(at), kGrimeReach, 0.4f * kGrimeReach),
          .finished = true};
}

}  // namespace

Soil::Soil(const shapes::Finish& finish)
    : colour(shapes::Rgb(finish.colour)), gloss(finish.gloss), grime(finish.grime) {}

Soil& Soil::Coat(const shapes::Finish& finish, float amount) {
  // Callers add patterns up freely; past 0 or 1 the mix would overshoot the finish.
  amount = std::clamp(amount, 0.f, 1.f);
  colour = glm::mix(colour, shapes::Rgb(finish.colour), amount);
  gloss = glm::mix(gloss, finish.gloss, amount);
  grime = glm::mix(grime, finish.grime, amount);
  return *this;
}

Soil& Soil::Shade(float factor) {
  colour *= factor;
  return *this;
}

float Terrain::SurfaceAt(vec2 at) const {
  // Negative outside the tile's right angle. Taking the larger value, instead of testing for 0,
  // finds a tile even for a point on a shared edge.
  const auto depthInside = [&](const Tile& tile) {
    const vec2 shares = Shares(tile, at);
    return std::min(shares.x, shares.y);
  };
  Tile tile = std::ranges::max(WholeLand(), {}, depthInside);
  while (!IsFineEnough(*this, tile)) tile = std::ranges::max(tile.Halves(), {}, depthInside);
  // Shares of 0.25 and 0.5 leave 0.25 for the apex.
  const vec2 shares = Shares(tile, at);
  return height(tile.apex) * (1 - shares.x - shares.y) + height(tile.left) * shares.x +
         height(tile.right) * shares.y;
}

// The height is that of the triangles, while Painted hands `paint` the exact one.
Spot Terrain::SpotAt(vec2 at) const {
  return {at, SurfaceAt(at), glm::length(Gradient(*this, at))};
}

shapes::Shape Terrain::Surface() const {
  std::vector<vec2> corners;
  for (const Tile& tile : WholeLand()) Gather(*this, tile, corners);

  // Tiles that meet compute the same corner exactly, so it can be a key. Each corner is painted
  // once, which saves five calls of `height` for every repeat.
  std::map<std::pair<float, float>, shapes::Vertex> painted;
  std::vector<shapes::Vertex> vertices;
  for (const vec2 corner : corners) {
    const auto [entry, isNew] = painted.try_emplace({corner.x, corner.y});
    if (isNew) entry->second = Painted(*this, corner);
    vertices.push_back(entry->second);
  }
  return shapes::Shape(std::move(vertices));
}

// Covers x from -32 to 32 and z from -112 to 48, row by row with x running fastest.
engine::HeightField Terrain::Field() const {
  constexpr int kColumns = 65, kRows = 161;
  constexpr float kStepsToAMetre = 64;
  engine::HeightField field{.origin = {-32, -112}, .spacing = 1, .columns = kColumns};
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const float surface = SurfaceAt(field.origin + vec2(column, row));
      // Rounded to 1/64 m: 0.1 becomes 6/64, or 0.09375.
      field.heights.push_back(std::round(surface * kStepsToAMetre) / kStepsToAMetre);
    }
  }
  return field;
}

}  // namespace art::places
