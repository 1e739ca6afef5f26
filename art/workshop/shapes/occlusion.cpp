/*
 * Measures how open the space round each triangle corner is by casting rays from points spread
 * over the triangles. Openness builds one tree of boxes over all the triangles, has Gather shoot
 * the rays of one triangle after another, and pools the results by Spot before it divides. A ray
 * carries its own result: Cast shortens it to the nearest hit, and the length that is left decides
 * how much light it brings.
 */
#include "art/workshop/shapes/occlusion.h"

#include <algorithm>
#include <array>
#include <map>

#include <glm/gtc/constants.hpp>

namespace art::shapes {
namespace {

using glm::vec3;

struct Ray {
  vec3 from;
  vec3 along;
  /// Shrinks to the nearest hit.
  float length;
  bool hitFromInside = false;
};

/// Triangles in nested boxes.
class Obstacles {
 public:
  explicit Obstacles(std::span<const Vertex> corners) {
    for (size_t i = 0; i < corners.size(); i += 3) {
      const vec3 a = corners[i].at;
      faces_.push_back({a, corners[i + 1].at - a, corners[i + 2].at - a});
    }
    Enclose(0, faces_.size());
  }

  void Cast(Ray& ray) const {
    const vec3 inverse = 1.f / ray.along;
    for (size_t i = 0; i < boxes_.size();) {
      const Box& box = boxes_[i];
      const vec3 a = (box.low - ray.from) * inverse, b = (box.high - ray.from) * inverse;
      const vec3 in = glm::min(a, b), out = glm::max(a, b);
      // The ray is inside the box from its last entry into a slab to its first exit from one. As
      // hits shrink ray.length, boxes beyond the nearest hit are passed over too.
      if (std::max({in.x, in.y, in.z, 0.f}) > std::min({out.x, out.y, out.z, ray.length})) {
        i = box.after;
        continue;
      }
      // A box with nothing nested in it has `after` right behind itself: at index 3 that is 4.
      if (box.after == ++i) {
        for (size_t face = box.first; face < box.end; ++face) faces_[face].Stop(ray);
      }
    }
  }

 private:
  struct Face {
    vec3 corner, u, v;

    vec3 Middle() const { return corner + (u + v) / 3.f; }
    void Stop(Ray& ray) const {
      const vec3 p = glm::cross(ray.along, v), offset = ray.from - corner;
      const float facing = glm::dot(u, p);
      if (facing == 0) return;
      const vec3 q = glm::cross(offset, u);
      const vec3 hit = vec3(glm::dot(offset, p), glm::dot(ray.along, q), glm::dot(v, q)) / facing;
      if (hit.x < 0 || hit.y < 0 || hit.x + hit.y > 1 || hit.z <= 0 || hit.z >= ray.length) return;
      ray.length = hit.z;
      // `facing` is negative when the ray runs the same way as cross(u, v), so that it meets the
      // back of the face.
      ray.hitFromInside = facing < 0;
    }
  };
  /// The boxes inside one come straight after it, up to `after`.
  struct Box {
    vec3 low, high;
    size_t first, end, after;
  };

  void Enclose(size_t first, size_t end) {
    constexpr size_t kFacesInSmallest = 4;
    const std::span faces = std::span(faces_).subspan(first, end - first);
    Box box{vec3(1e9f), vec3(-1e9f), first, end, 0};
    vec3 low = box.low, high = box.high;
    for (const Face& face : faces) {
      for (const vec3 point : {face.corner, face.corner + face.u, face.corner + face.v}) {
        box.low = glm::min(box.low, point);
        box.high = glm::max(box.high, point);
      }
      low = glm::min(low, face.Middle());
      high = glm::max(high, face.Middle());
    }
    // Kept as an index because the nested calls push to boxes_ and may move its contents.
    const size_t index = boxes_.size();
    boxes_.push_back(box);
    if (faces.size() > kFacesInSmallest) {
      const int axis = std::ranges::max({0, 1, 2}, {}, [&](int i) { return high[i] - low[i]; });
      // Halving by count, not by place, ends the recursion even if all middles coincide: 9 faces
      // become 4 and 5, then the 5 become 2 and 3.
      const size_t half = faces.size() / 2;
      std::ranges::nth_element(faces, faces.begin() + static_cast<long>(half), {},
                               [axis](const Face& face) { return face.Middle()[axis]; });
      Enclose(first, first + half);
      Enclose(first + half, end);
    }
    boxes_[index].after = boxes_.size();
  }

  std::vector<Face> faces_;
  std::vector<Box> boxes_;
};

/// The `n`th of a run of points that fill the unit hypercube evenly.
glm::vec4 Scatter(int n) {
  return glm::fract(0.5f +
                    static_cast<float>(n) * glm::vec4(0.85667f, 0.73389f, 0.62871f, 0.5386f));
}

/// A direction on the side of `normal`, more often near it than not.
vec3 Skyward(vec3 normal, float turn, float height) {
  const float y = 2 * height - 1, level = std::sqrt(1 - y * y);
  const float angle = glm::two_pi<float>() * turn;
  // The normal outweighs the point on the unit sphere by 0.05, so the sum can neither be zero nor
  // point behind the face.
  return glm::normalize(normal * 1.05f + vec3(level * std::cos(angle), y, level * std::sin(angle)));
}

/// Corners that lie together and face the same way share their light.
using Spot = std::array<long, 6>;

Spot SpotOf(const Vertex& vertex) {
  const vec3 at = vertex.at * 1e4f, normal = vertex.normal * 8.f;
  return {std::lround(at.x),     std::lround(at.y),     std::lround(at.z),
          std::lround(normal.x), std::lround(normal.y), std::lround(normal.z)};
}

struct Light {
  float seen = 0;
  float weight = 0;
};

/// What each corner of one triangle gathers.
std::array<Light, 3> Gather(const Vertex* corners, const Obstacles& obstacles,
                            const Occlusion& occlusion) {
  const glm::mat3 points(corners[0].at, corners[1].at, corners[2].at);
  const vec3 across = glm::cross(points[1] - points[0], points[2] - points[0]);
  const float area = glm::length(across);
  std::array<Light, 3> lights;
  for (int n = 0; n < occlusion.rays && area > 0; ++n) {
    glm::vec4 pick = Scatter(n);
    // Folds the half of the unit square that lies beyond the triangle back onto it: (0.8, 0.7)
    // becomes (0.2, 0.3).
    if (pick.x + pick.y > 1) pick = {1 - pick.x, 1 - pick.y, pick.z, pick.w};
    const vec3 shares(pick.x, pick.y, 1 - pick.x - pick.y), normal = across / area;
    // Starts a little above the face, 0.002 for a reach of 0.5, so that the ray does not hit its
    // own triangle.
    Ray ray{points * shares + normal * occlusion.reach * 0.004f, Skyward(normal, pick.z, pick.w),
            occlusion.reach};
    if (occlusion.grounded && ray.along.y < 0 && ray.from.y > 0) {
      ray.length = std::min(ray.length, ray.from.y / -ray.along.y);
    }
    obstacles.Cast(ray);
    for (int i = 0; i < 3; ++i) {
      // Squared shares favour rays that start near the corner. A ray that meets the back of a face
      // hardly counts, yet a corner with no other rays still gets a value.
      const float weight = area * shares[i] * shares[i] * (ray.hitFromInside ? 0.02f : 1);
      const float distance = ray.length / occlusion.reach;
      // A miss keeps the full length and brings 1; a hit halfway brings 0.25.
      lights[i].seen += weight * distance * distance;
      lights[i].weight += weight;
    }
  }
  return lights;
}

}  // namespace

std::vector<float> Openness(std::span<const Vertex> triangles, const Occlusion& occlusion) {
  const Obstacles obstacles(triangles);
  std::map<Spot, Light> spots;
  std::vector<const Light*> lightOf;
  for (size_t first = 0; first < triangles.size(); first += 3) {
    const auto lights = Gather(&triangles[first], obstacles, occlusion);
    for (size_t i = 0; i < 3; ++i) {
      // The map does not move its entries as it grows, so the pointers in lightOf stay good.
      Light& light = spots[SpotOf(triangles[first + i])];
      light.seen += lights[i].seen;
      light.weight += lights[i].weight;
      lightOf.push_back(&light);
    }
  }
  std::vector<float> openness;
  for (const Light* light : lightOf) {
    openness.push_back(light->weight > 0 ? light->seen / light->weight : 1);
  }
  return openness;
}

}  // namespace art::shapes
