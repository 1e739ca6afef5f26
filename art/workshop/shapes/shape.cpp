/*
 * Makes changed copies of a list of triangles. Operations that keep the triangles go through
 * Changed, which copies the shape and edits its vertices one by one, while Divided and Where walk
 * the list in threes and build a new one. The order of a triangle's corners tells its outside, so
 * a mirrored copy also has its list reversed. In overwrites the colour of unfinished vertices, so
 * Shaded, Stained and Mottled last only when they come after it.
 */
#include "art/workshop/shapes/shape.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>

namespace art::shapes {
namespace {

using glm::mat4;
using glm::vec3;

/// Keeps round numbers off the noise's lattice, where it is always 0.
float Noise(vec3 point) { return 1.5f * glm::perlin(point + vec3(0.37f, 5.71f, 9.13f)); }

Vertex Halfway(const Vertex& a, const Vertex& b) {
  // Gloss, glow, grime and both flags are taken from `a`, not blended.
  Vertex middle = a;
  middle.at = (a.at + b.at) / 2.f;
  middle.normal = glm::normalize(a.normal + b.normal);
  middle.colour = (a.colour + b.colour) / 2.f;
  return middle;
}

void Divide(std::array<Vertex, 3> corners, float length, std::vector<Vertex>& out) {
  auto side = [&](int i) { return glm::distance(corners[i].at, corners[(i + 1) % 3].at); };
  // A side is cut only if it is longer than `length`, and then in the middle, so triangles that
  // share a side cut it at the same points and no gap opens. `length` must be above 0 for this to
  // end.
  const int longest = std::ranges::max({0, 1, 2}, {}, side);
  if (side(longest) <= length) {
    out.insert(out.end(), corners.begin(), corners.end());
    return;
  }
  std::ranges::rotate(corners, corners.begin() + longest);
  const Vertex middle = Halfway(corners[0], corners[1]);
  Divide({corners[0], middle, corners[2]}, length, out);
  Divide({middle, corners[1], corners[2]}, length, out);
}

}  // namespace

template <class Change>
Shape Shape::Changed(Change change) const {
  Shape copy = *this;
  std::ranges::for_each(copy.vertices_, change);
  return copy;
}

// Reversing the whole list also reverses each group of three, which turns the triangles over; the
// normals stay as they are.
Shape Shape::Reversed() const { return Shape({vertices_.rbegin(), vertices_.rend()}); }

Shape Shape::At(vec3 offset) const {
  return Changed([&](Vertex& vertex) { vertex.at += offset; });
}

Shape Shape::Turned(vec3 degrees) const { return Transformed(Turn(degrees)); }

Shape Shape::Facing(vec3 direction) const {
  // Pitch about x, then yaw about y: straight up gives (-90, 0, 0) and +x gives (0, 90, 0).
  const float level = std::hypot(direction.x, direction.z);
  return Turned(
      glm::degrees(vec3(std::atan2(-direction.y, level), std::atan2(direction.x, direction.z), 0)));
}

Shape Shape::Scaled(vec3 factors) const { return Transformed(glm::scale(mat4(1), factors)); }

Shape Shape::Transformed(const mat4& matrix) const {
  // The inverse transpose keeps normals square to a surface that is scaled unevenly. The matrix
  // must have an inverse, so no scale factor may be 0.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  Shape moved = Changed([&](Vertex& vertex) {
    vertex.at = matrix * glm::vec4(vertex.at, 1);
    vertex.normal = glm::normalize(forNormals * vertex.normal);
  });
  // After mirroring, cross(b - a, c - a) would point inward.
  if (glm::determinant(forNormals) < 0) return moved.Reversed();
  return moved;
}

Shape Shape::Bent(const std::function<vec3(vec3)>& bend) const {
  constexpr float kStep = 1e-3f;
  return Changed([&](Vertex& vertex) {
    const vec3 to = bend(vertex.at);
    // Measures by small steps how `bend` stretches space around the point, so `bend` must also be
    // defined slightly beyond the shape.
    auto slope = [&](vec3 axis) { return (bend(vertex.at + axis * kStep) - to) / kStep; };
    const glm::mat3 stretch(slope(kX), slope(kY), slope(kZ));
    vertex.normal = glm::normalize(glm::transpose(glm::inverse(stretch)) * vertex.normal);
    vertex.at = to;
  });
}

Shape Shape::Dented(float depth, float size) const {
  return Bent([=](vec3 point) {
    const vec3 cell = point / size;
    // The push depends on place alone, so corners that lie together move together and the surface
    // does not tear.
    return point + depth * vec3(Noise(cell), Noise(cell + 17.3f), Noise(cell - 31.7f));
  });
}

// kX gives the factors (-1, 1, 1), a reflection; this works for the three main axes and not for
// slanted ones.
Shape Shape::Paired(vec3 axis) const { return *this + Scaled(1.f - 2.f * axis); }

Shape Shape::Repeated(int count, vec3 step) const {
  Shape row;
  for (int i = 0; i < count; ++i) row += At(step * static_cast<float>(i));
  return row;
}

Shape Shape::Around(int count, vec3 axis) const {
  const float step = glm::two_pi<float>() / static_cast<float>(count);
  Shape ring;
  for (int i = 0; i < count; ++i) {
    ring += Transformed(glm::rotate(mat4(1), step * static_cast<float>(i), axis));
  }
  return ring;
}

Shape Shape::TwoSided() const {
  return *this + Reversed().Changed([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Shape Shape::Divided(float length) const {
  std::vector<Vertex> finer;
  for (size_t i = 0; i < vertices_.size(); i += 3) {
    Divide({vertices_[i], vertices_[i + 1], vertices_[i + 2]}, length, finer);
  }
  return Shape(std::move(finer));
}

Shape Shape::Where(const std::function<bool(const Vertex&)>& wanted) const {
  std::vector<Vertex> kept;
  for (auto first = vertices_.begin(); first != vertices_.end(); first += 3) {
    if (std::any_of(first, first + 3, wanted)) kept.insert(kept.end(), first, first + 3);
  }
  return Shape(std::move(kept));
}

Shape Shape::In(const Finish& finish) const {
  return Changed([&](Vertex& vertex) {
    if (vertex.finished) return;
    // Noise makes the wear patchy: where it is 0, a finish with wear 0.45 shows 0.36 of the bare
    // colour.
    const float wear = vertex.onBevel ? finish.wear * (0.8f + 0.5f * Noise(vertex.at * 23.f)) : 0;
    vertex.colour = glm::mix(Rgb(finish.colour), Rgb(finish.bare), std::clamp(wear, 0.f, 1.f));
    vertex.gloss = finish.gloss;
    vertex.glow = finish.glow;
    vertex.grime = finish.grime;
    vertex.finished = true;
  });
}

Shape Shape::Shaded(float factor) const {
  return Changed([&](Vertex& vertex) { vertex.colour *= factor; });
}

Shape Shape::Stained(uint32_t colour, const std::function<float(const Vertex&)>& amount) const {
  return Changed([&](Vertex& vertex) {
    vertex.colour = glm::mix(vertex.colour, Rgb(colour), std::clamp(amount(vertex), 0.f, 1.f));
  });
}

Shape Shape::Mottled(uint32_t colour, vec3 size, float strength) const {
  return Stained(colour, [=](const Vertex& vertex) {
    return strength * glm::smoothstep(-0.15f, 0.6f, Noise(vertex.at / size));
  });
}

Shape& Shape::operator+=(const Shape& other) {
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
  return *this;
}

mat4 Turn(vec3 degrees) {
  const vec3 angles = glm::radians(degrees);
  return glm::rotate(glm::rotate(glm::rotate(mat4(1), angles.y, kY), angles.x, kX), angles.z, kZ);
}

float Jitter(int seed) {
  uint32_t bits = static_cast<uint32_t>(seed) * 0x9e3779b9u + 0x7f4a7c15u;
  bits = (bits ^ bits >> 16) * 0x85ebca6bu;
  bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
  // The top 16 bits, 0 to 65535, map to -1 up to just under 1.
  return static_cast<float>(bits >> 16) / 0x8000 - 1;
}

}  // namespace art::shapes
