#pragma once

#include <functional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "art/workshop/shapes/finish.h"

namespace art::shapes {

constexpr glm::vec3 kX{1, 0, 0};
constexpr glm::vec3 kY{0, 1, 0};
constexpr glm::vec3 kZ{0, 0, 1};

/// A corner of one triangle.
struct Vertex {
  glm::vec3 at{0};
  glm::vec3 normal{0};
  glm::vec3 colour{0.5f};
  float gloss = 0;
  float glow = 0;
  float grime = 0;
  bool onBevel = false;
  bool finished = false;
};

/// A heap of triangles. Shapes are values: each operation returns a changed copy, and `+` puts two
/// together, so that a recipe is one expression:
///
///     Box({2, 1, 0.1f}, 0.02f).In(Paint(0x55603a)) + Rivet(0.02f).Repeated(9, kX * 0.2f).In(kIron)
class Shape {
 public:
  Shape() = default;
  /// Three vertices to a triangle; for corners a, b and c, cross(b - a, c - a) points outward.
  explicit Shape(std::vector<Vertex> vertices) : vertices_(std::move(vertices)) {}

  Shape At(glm::vec3 offset) const;
  Shape At(float x, float y, float z) const { return At({x, y, z}); }
  /// Turned about the origin by degrees: about z, then x, then y.
  Shape Turned(glm::vec3 degrees) const;
  Shape Turned(float x, float y, float z) const { return Turned({x, y, z}); }
  /// Turned so that what pointed along +z points along `direction`.
  Shape Facing(glm::vec3 direction) const;
  Shape Scaled(glm::vec3 factors) const;
  Shape Scaled(float factor) const { return Scaled(glm::vec3(factor)); }
  Shape Transformed(const glm::mat4& matrix) const;
  /// With every point moved to where `bend` says.
  Shape Bent(const std::function<glm::vec3(glm::vec3)>& bend) const;
  /// Pushed about by up to `depth`, in bumps about `size` across.
  Shape Dented(float depth, float size) const;

  /// Together with its reflection in the plane through the origin that is square to `axis`.
  Shape Paired(glm::vec3 axis = kX) const;
  /// `count` copies, each `step` further on.
  Shape Repeated(int count, glm::vec3 step) const;
  /// `count` copies spread evenly round `axis`.
  Shape Around(int count, glm::vec3 axis) const;
  /// Together with its own inside, for a sheet that is seen from both sides.
  Shape TwoSided() const;
  /// With no edge longer than `length`. Light, shade and stains vary only from vertex to vertex.
  Shape Divided(float length) const;
  /// Only the triangles with a corner for which `wanted` holds.
  Shape Where(const std::function<bool(const Vertex&)>& wanted) const;

  /// Gives `finish` to whatever has none yet.
  Shape In(const Finish& finish) const;
  /// Lighter above 1 and darker below.
  Shape Shaded(float factor) const;
  /// Mixed with `colour` by the `amount`, from 0 to 1, that each vertex is given.
  Shape Stained(uint32_t colour, const std::function<float(const Vertex&)>& amount) const;
  /// Stained in blotches about `size` across: long ones make wood grain or runs of rust.
  Shape Mottled(uint32_t colour, glm::vec3 size, float strength = 1) const;

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

  std::span<const Vertex> Vertices() const { return vertices_; }
  size_t Triangles() const { return vertices_.size() / 3; }

 private:
  template <class Change>
  Shape Changed(Change change) const;
  Shape Reversed() const;

  std::vector<Vertex> vertices_;
};

/// The turn that Shape::Turned makes.
glm::mat4 Turn(glm::vec3 degrees);

/// A number from -1 to 1 that looks random and is always the same for one `seed`.
float Jitter(int seed);

}  // namespace art::shapes
