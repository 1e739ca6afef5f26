#pragma once

#include <array>
#include <vector>

#include "art/workshop/shapes/shape.h"

namespace art::shapes {

/// Faces on their way to being a Shape, for a solid that solids.h does not offer. It works out the
/// normals, favouring large faces, so that a flat side stays flat and its bevel looks round.
class Hull {
 public:
  using Ring = std::vector<glm::vec3>;

  /// For corners a, b and c, cross(b - a, c - a) points outward.
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, bool bevel = false);
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, bool bevel = false);
  /// A flat face, which may be concave, with its corners in the same order as a triangle's.
  void Polygon(Ring corners);
  /// A band between two rings that run from +x to +y, when `to` lies further along +z. A ring that
  /// is closed ends with its first point.
  void Band(const Ring& from, const Ring& to, bool bevel = false);

  /// Faces that meet at more than `crease` degrees keep a sharp edge.
  Shape Smoothed(float crease = 50) const;

 private:
  struct Face {
    std::array<glm::vec3, 3> corners;
    glm::vec3 normal;
    float area;
    bool bevel;
  };
  std::vector<Face> faces_;
};

}  // namespace art::shapes
