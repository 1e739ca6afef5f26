/*
 * Cuts every kind of face into triangles and turns them into a Shape whose normals blend across
 * shallow edges. Quad, Polygon and Band all end in Triangle, so faces_ holds only faces with a
 * usable unit normal. Smoothed reads faces_ twice: first to file each face's pull under its three
 * corner positions, then to add up, for each corner, the pulls that agree with its own face.
 */
#include "art/workshop/shapes/hull.h"

#include <algorithm>
#include <limits>
#include <map>

namespace art::shapes {
namespace {

using glm::vec3;

/// Points closer than this are one point.
constexpr float kGrain = 2e-5f;

std::array<long, 3> Cell(vec3 point) {
  point /= kGrain;
  return {std::lround(point.x), std::lround(point.y), std::lround(point.z)};
}

/// The corner that is best cut off next: the one that leaves the shortest new side.
size_t BestEar(const Hull::Ring& corners, vec3 normal) {
  auto leftOf = [&](vec3 a, vec3 b, vec3 point) {
    return glm::dot(glm::cross(b - a, point - a), normal);
  };
  const size_t count = corners.size();
  size_t best = 0;
  float shortest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < count; ++i) {
    const vec3 a = corners[(i + count - 1) % count], b = corners[i], c = corners[(i + 1) % count];
    // Skips a corner that bends inward or lies straight, and one whose new side is no shorter than
    // the best so far. If none qualifies, corner 0 is returned, so Polygon still loses a corner
    // and ends.
    if (leftOf(a, b, c) <= 0 || glm::distance(a, c) >= shortest) continue;
    const bool blocked = std::ranges::any_of(corners, [&](vec3 p) {
      return p != a && p != b && p != c && leftOf(a, b, p) >= 0 && leftOf(b, c, p) >= 0 &&
             leftOf(c, a, p) >= 0;
    });
    if (blocked) continue;
    best = i;
    shortest = glm::distance(a, c);
  }
  return best;
}

}  // namespace

void Hull::Triangle(vec3 a, vec3 b, vec3 c, bool bevel) {
  const vec3 across = glm::cross(b - a, c - a);
  const float area = glm::length(across);
  // The cross product's length over a side is the triangle's height above that side, so slivers
  // lower than kGrain are dropped. A Quad with two equal corners thus becomes one triangle, and
  // the division is never by zero.
  if (area > kGrain * glm::distance(a, c) && area > kGrain * glm::distance(a, b)) {
    faces_.push_back({{a, b, c}, across / area, area, bevel});
  }
}

void Hull::Quad(vec3 a, vec3 b, vec3 c, vec3 d, bool bevel) {
  Triangle(a, b, c, bevel);
  Triangle(a, c, d, bevel);
}

void Hull::Polygon(Ring corners) {
  if (corners.front() == corners.back()) corners.pop_back();
  vec3 normal(0);
  // Parts of the fan that fall outside a concave outline count negative, so the sum still points
  // outward.
  for (size_t i = 2; i < corners.size(); ++i) {
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  for (size_t count = corners.size(); count >= 3; --count) {
    const size_t ear = BestEar(corners, normal);
    Triangle(corners[(ear + count - 1) % count], corners[ear], corners[(ear + 1) % count]);
    corners.erase(corners.begin() + static_cast<long>(ear));
  }
}

void Hull::Band(const Ring& from, const Ring& to, bool bevel) {
  for (size_t i = 1; i < from.size(); ++i) Quad(from[i - 1], from[i], to[i], to[i - 1], bevel);
}

Shape Hull::Smoothed(float crease) const {
  struct Pull {
    vec3 normal;
    float weight;
  };
  std::map<std::array<long, 3>, std::vector<Pull>> pulls;
  for (const Face& face : faces_) {
    for (int i = 0; i < 3; ++i) {
      const vec3 corner = face.corners[i];
      const float cosine = glm::dot(glm::normalize(face.corners[(i + 1) % 3] - corner),
                                    glm::normalize(face.corners[(i + 2) % 3] - corner));
      const float angle = std::acos(std::clamp(cosine, -1.f, 0.9999f));
      pulls[Cell(corner)].push_back({face.normal, face.area * angle});
    }
  }

  const float least = std::cos(glm::radians(crease));
  std::vector<Vertex> vertices;
  for (const Face& face : faces_) {
    for (const vec3 corner : face.corners) {
      vec3 sum(0);
      for (const Pull& pull : pulls[Cell(corner)]) {
        // With a crease of 50, `least` is about 0.64: a 45 degree bevel (0.71) blends with its
        // side, while two sides at 90 degrees (0) stay apart.
        if (glm::dot(pull.normal, face.normal) >= least) sum += pull.normal * pull.weight;
      }
      vertices.push_back({.at = corner, .normal = glm::normalize(sum), .onBevel = face.bevel});
    }
  }
  return Shape(std::move(vertices));
}

}  // namespace art::shapes
