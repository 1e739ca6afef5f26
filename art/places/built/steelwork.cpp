/*
 * Makes metal and board structures out of flat quads and square bars. Quad and Strut make the
 * basic vertices; trusses, girders, pylons and railings lay struts between points, while ladders
 * and boarding are made of upright patches.
 */
#include "art/places/built/steelwork.h"

#include "art/places/tools/prop.h"

namespace art::places {

using namespace shapes;
using glm::vec2;
using glm::vec3;

// Corners run counter-clockwise as seen from the front. The normal comes from the two diagonals,
// so they must not be parallel.
Shape Quad(vec3 a, vec3 b, vec3 c, vec3 d) {
  const vec3 normal = glm::normalize(glm::cross(c - a, d - b));
  std::vector<Vertex> vertices;
  for (const vec3 corner : {a, b, c, a, c, d}) vertices.push_back({.at = corner, .normal = normal});
  return Shape(std::move(vertices));
}

Shape Patch(vec2 from, vec2 to, float z) {
  return Quad({from, z}, {to.x, from.y, z}, {to, z}, {from.x, to.y, z});
}

// Built along +z and then turned to its direction. The normals point out through the corners,
// which shades the bar as if rounded, and the ends are open.
Shape Strut(vec3 from, vec3 to, float width) {
  const vec3 along = kZ * glm::distance(from, to);
  const vec3 round[] = {{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  std::vector<Vertex> vertices;
  for (int side = 0; side < 4; ++side) {
    for (const auto& [turn, end] : {std::pair(0, 0.f), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      const vec3 out = round[(side + turn) % 4];
      vertices.push_back({.at = out * width / 2.f + along * end, .normal = glm::normalize(out)});
    }
  }
  return Shape(std::move(vertices)).Facing(to - from).At(from);
}

Shape Truss(const std::vector<vec3>& lower, const std::vector<vec3>& upper, float width) {
  Shape truss;
  for (size_t i = 1; i < lower.size(); ++i) {
    truss += Strut(lower[i - 1], lower[i], width) + Strut(upper[i - 1], upper[i], width);
    // Odd steps rise and even ones fall back: lower 0 to upper 1, then lower 2 to upper 1. Both
    // lists need the same length.
    truss += Strut(lower[i - i % 2], upper[i - 1 + i % 2], width * 0.6f);
  }
  return truss;
}

Shape Girder(vec3 from, vec3 to, float depth, float width) {
  const vec3 up = kY * depth;
  // Bays are about as long as the girder is deep: 10 long and 1.5 deep gives 6. A girder shorter
  // than its depth still gets one.
  const int bays = std::max(int(glm::distance(from, to) / depth), 1);
  Shape girder = Strut(from, to, width) + Strut(from + up, to + up, width);
  const auto node = [&](int i) {
    return glm::mix(from, to, float(i) / float(bays)) + up * float(i % 2);
  };
  for (int i = 0; i < bays; ++i) girder += Strut(node(i), node(i + 1), width * 0.6f);
  return girder;
}

Shape Pylon(float height, float foot, float head, float width) {
  // The number of bays follows the mean width, so the braces keep a like slope: 20 high, 3 at the
  // foot and 1 at the head gives 8.
  const int bays = std::max(int(1.6f * height / (foot + head)), 2);
  const auto node = [&](int bay, float side) {
    const float share = float(bay) / float(bays), half = glm::mix(foot, head, share) / 2;
    return vec3(side * half, share * height, half);
  };
  Shape face = Strut(node(0, 1), node(bays, 1), width);
  for (int bay = 0; bay < bays; ++bay) {
    const float side = bay % 2 == 0 ? 1 : -1;
    face += Strut(node(bay, side), node(bay + 1, -side), width * 0.55f);
    if (foot > 2) face += Strut(node(bay + 1, 1), node(bay + 1, -1), width * 0.55f);
  }
  return face.Around(4, kY);
}

Shape Railing(const std::vector<vec3>& path) {
  constexpr float kBar = 0.06f;
  // The path needs at least one point. Each stretch below adds a post at its end and not at its
  // start, so a corner gets one; a stretch of 5 adds 3.
  Shape railing = Strut(path[0], path[0] + kY, kBar);
  for (size_t i = 1; i < path.size(); ++i) {
    railing += Strut(path[i - 1] + kY, path[i] + kY, kBar);
    const float posts = std::ceil(glm::distance(path[i - 1], path[i]) / 2.2f);
    for (float post = 1; post <= posts; ++post) {
      const vec3 foot = glm::mix(path[i - 1], path[i], post / posts);
      railing += Strut(foot, foot + kY, kBar);
    }
  }
  return railing;
}

Shape Gallery(float radius) {
  constexpr int kSides = 8;
  std::vector<vec3> rim;
  // The first point is repeated at the end to close the rail.
  for (int i = 0; i <= kSides; ++i) rim.push_back(Bearing(360.f * float(i) / kSides) * radius);
  return Lathe({{-0.3f, 0}, {-0.14f, radius}, {0, radius}, {0, 0}}, {.sides = kSides}) +
         Railing(rim);
}

Shape Rungs(float height) {
  constexpr float kPitch = 0.45f;
  return Patch({0.22f, 0}, {0.29f, height}).Paired() +
         Patch({-0.22f, 0.3f}, {0.22f, 0.36f}).Repeated(int(height / kPitch), kY * kPitch);
}

Shape Boarding(vec2 size, float board, const Finish& finish) {
  // Whole boards are stretched to fill the wall: a width of 10 with boards of 1.3 gives 7, each
  // 1.43 wide.
  const int boards = std::max(int(size.x / board), 1);
  const float pitch = size.x / float(boards);
  Shape wall;
  for (int i = 0; i < boards; ++i) {
    const float x = float(i) * pitch - size.x / 2;
    const float tone = (i % 2 == 0 ? 1.05f : 0.92f) + 0.11f * Jitter(i + boards * 31);
    wall += Patch({x, 0}, {x + pitch, size.y}).In(finish).Shaded(tone);
  }
  return wall;
}

Shape Boarded(vec3 size, float board, const Finish& finish) {
  const Shape front = Boarding({size.x, size.y}, board, finish).At(0, 0, size.z / 2);
  const Shape side = Boarding({size.z, size.y}, board, finish).At(0, 0, size.x / 2);
  return (front + side.Turned(0, 90, 0)).Around(2, kY);
}

Shape Rusted(const Shape& shape, float strength) {
  return shape.Mottled(0x5e3420, {1.1f, 6, 1.1f}, strength);
}

}  // namespace art::places
