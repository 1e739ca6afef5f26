/*
 * Shapes and shades the props that get placed many times. Sketch gathers loose triangles: its
 * public calls settle which way each one winds, Append stores the corners, and Done copies them
 * into a Shape.
 */
#include "art/places/tools/prop.h"

#include "art/places/tools/patterns.h"
#include "art/workshop/shapes/occlusion.h"

namespace art::places {

using shapes::Shape;
using shapes::Vertex;

// The change also runs on a coarse shape that is empty. `shade` and `rooted` are carried over
// unscaled.
Prop Prop::With(const std::function<Shape(const Shape&)>& change) const {
  return {change(fine), change(coarse), shade, rooted};
}

Prop Standing(const Shape& shape, float shade) {
  std::vector<Vertex> vertices(shape.Vertices().begin(), shape.Vertices().end());
  const std::vector<float> openness = shapes::Openness(vertices, {.reach = 0.6f, .grounded = true});
  // An openness of 0 keeps 0.55 of the colour, and 1 keeps all of it.
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i].colour *= 0.55f + 0.45f * openness[i];
  const Shape shaded(std::move(vertices));
  return {.fine = shaded, .coarse = shaded, .shade = shade};
}

std::vector<Prop> Several(int count, const std::function<Prop(int seed)>& make) {
  std::vector<Prop> props;
  for (int seed = 0; seed < count; ++seed) props.push_back(make(seed));
  return props;
}

Shape Capped(const Shape& shape, uint32_t colour, float amount) {
  return shape.Stained(colour, [=](const Vertex& vertex) {
    // An amount of 0.5 ramps from 0.45 to 0.7 of the upward normal.
    return Ramp(vertex.normal.y, 0.95f - amount, 1.2f - amount);
  });
}

void Sketch::Face(const Corner& a, const Corner& b, const Corner& c) {
  const glm::vec3 facing = glm::cross(b.at - a.at, c.at - a.at);
  // Corners may come in either order; if the triangle faces away from its normals, two of them
  // swap.
  if (glm::dot(facing, a.normal + b.normal + c.normal) >= 0) {
    Append(a, b, c);
  } else {
    Append(a, c, b);
  }
}

void Sketch::Face(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  // Split along a to c, so the corners must follow the outline.
  Face(a, b, c);
  Face(a, c, d);
}

void Sketch::Leaf(const Corner& a, const Corner& b, const Corner& c) {
  Append(a, b, c);
  Append(a, c, b);
}

void Sketch::Append(const Corner& a, const Corner& b, const Corner& c) {
  for (const Corner& corner : {a, b, c}) {
    vertices_.push_back({.at = corner.at,
                         .normal = glm::normalize(corner.normal),
                         .colour = corner.colour,
                         .grime = grime_,
                         .finished = true});
  }
}

glm::vec3 Bearing(float degrees) {
  return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

}  // namespace art::places
