#pragma once

#include <functional>
#include <vector>

#include "art/workshop/shapes/shape.h"

namespace art::places {

/// Something that stands on the origin, is shaded already, and is placed many times.
struct Prop {
  shapes::Shape fine;
  /// For the distance. If it is empty, nothing is drawn there.
  shapes::Shape coarse;
  /// It darkens the ground for this far around it.
  float shade = 0;
  /// It takes the ground's colour at its foot, fading out by this height.
  float rooted = 0;

  /// With both copies changed alike.
  Prop With(const std::function<shapes::Shape(const shapes::Shape&)>& change) const;
};

/// A prop of a hard shape, with its nooks darkened and the same for both copies.
Prop Standing(const shapes::Shape& shape, float shade = 0);

/// `count` props, made with the seeds from 0 up.
std::vector<Prop> Several(int count, const std::function<Prop(int seed)>& make);

/// Snow, moss or dust on whatever faces up. More of it clings to slopes as `amount` nears 1.
shapes::Shape Capped(const shapes::Shape& shape, uint32_t colour, float amount);

/// Triangles whose corners are painted and turned to the light by hand, as foliage is.
class Sketch {
 public:
  struct Corner {
    glm::vec3 at;
    glm::vec3 normal;
    glm::vec3 colour;
  };

  explicit Sketch(float grime = 0.6f) : grime_(grime) {}

  /// Seen from the side that its corners' normals are on.
  void Face(const Corner& a, const Corner& b, const Corner& c);
  void Face(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
  /// Seen from both sides, and lit alike on each.
  void Leaf(const Corner& a, const Corner& b, const Corner& c);

  shapes::Shape Done() const { return shapes::Shape(vertices_); }

 private:
  void Append(const Corner& a, const Corner& b, const Corner& c);

  float grime_;
  std::vector<shapes::Vertex> vertices_;
};

/// Level, and `degrees` round from +z toward +x.
glm::vec3 Bearing(float degrees);

}  // namespace art::places
