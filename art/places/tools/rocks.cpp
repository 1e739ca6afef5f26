/*
 * Makes stones by cutting: a set of random planes bounds a solid, a large square on each plane is
 * trimmed by all the others, and the polygon left over becomes one flat painted face. Boulders and
 * heaps are built from such stones, while a pebble is sketched straight from its corners.
 */
#include "art/places/tools/rocks.h"

#include <algorithm>

#include "engine/core/random.h"

namespace art::places {
namespace {

using engine::Random;
using glm::vec3;
using shapes::kY;
using shapes::Rgb;
using shapes::Shape;

struct Plane {
  vec3 normal;
  float distance;

  float Beyond(vec3 point) const { return glm::dot(normal, point) - distance; }
};

// Walks the outline once and keeps what is not beyond the plane. The result is empty if the whole
// face is beyond.
std::vector<vec3> Clipped(const std::vector<vec3>& face, const Plane& plane) {
  std::vector<vec3> kept;
  for (size_t i = 0; i < face.size(); ++i) {
    const vec3 a = face[i], b = face[(i + 1) % face.size()];
    const float beyondA = plane.Beyond(a), beyondB = plane.Beyond(b);
    if (beyondA <= 0) kept.push_back(a);
    // With a 1 inside and b 3 beyond, -1 / (-1 - 3) puts the new corner a quarter of the way
    // along. A corner exactly on the plane gives a product of 0 and is not added twice.
    if (beyondA * beyondB < 0) kept.push_back(glm::mix(a, b, beyondA / (beyondA - beyondB)));
  }
  return kept;
}

/// What the other planes leave of one.
std::vector<vec3> FaceOn(const Plane& plane, const std::vector<Plane>& planes) {
  const vec3 u = glm::normalize(glm::cross(plane.normal, vec3(0.31f, 0.17f, 0.93f))) * 4.f;
  const vec3 v = glm::cross(plane.normal, u), middle = plane.normal * plane.distance;
  std::vector<vec3> face{middle + u, middle + v, middle - u, middle - v};
  for (const Plane& other : planes) {
    // Told apart by address, so the plane has to be an element of the list and not a copy.
    if (&other != &plane) face = Clipped(face, other);
  }
  return face;
}

/// Six that close a box, and the rest to knock its corners off.
std::vector<Plane> Cuts(Random& random, int facets, float squareness) {
  std::vector<Plane> planes;
  for (const vec3 axis : {shapes::kX, kY, shapes::kZ, -shapes::kX, -kY, -shapes::kZ}) {
    const vec3 tilt = random.InsideUnitSphere() * glm::mix(0.45f, 0.16f, squareness);
    planes.push_back({glm::normalize(axis + tilt), 1});
  }
  while (std::ssize(planes) < facets) {
    const vec3 normal = glm::normalize(random.InsideUnitSphere()), reach = glm::abs(normal);
    // The sum is 1 along an axis and about 1.73 toward a corner, so at a squareness of 1 a corner
    // is cut at about 1.49. At 0 the depth is 1 in every direction, which gives a round stone.
    const float depth = glm::mix(1.f, (reach.x + reach.y + reach.z) * 0.86f, squareness);
    planes.push_back({normal, depth * random.Range(0.88f, 1.05f)});
  }
  return planes;
}

}  // namespace

Shape Stone(int seed, vec3 radii, uint32_t colour, int facets, float squareness) {
  Random random(seed + 600);
  const std::vector<Plane> planes = Cuts(random, facets, squareness);
  Sketch stone(1);
  for (const Plane& plane : planes) {
    const std::vector<vec3> face = FaceOn(plane, planes);
    const vec3 paint = Rgb(colour) * random.Range(0.9f, 1.1f);
    const auto corner = [&](size_t i) {
      return Sketch::Corner{face[i], plane.normal, paint * (0.9f + 0.16f * face[i].y)};
    };
    // A fan from the first corner. A plane that is wholly cut away has too few corners and adds
    // nothing.
    for (size_t i = 2; i < face.size(); ++i) stone.Face(corner(0), corner(i - 1), corner(i));
  }
  return stone.Done().Scaled(radii);
}

Prop Boulder(int seed, uint32_t colour) {
  const vec3 radii(0.6f, 0.38f + 0.1f * shapes::Jitter(seed), 0.45f);
  // Both copies start from the same seed, so the 8 planes of the coarse one are the first 8 of the
  // fine one's 17.
  const auto cut = [&](int facets) {
    return Stone(seed, radii, colour, facets)
        .At(0, 0.16f, 0)
        .Where([](const shapes::Vertex& vertex) { return vertex.at.y > -0.1f; });
  };
  return {.fine = cut(17), .coarse = cut(8), .shade = 1.1f, .rooted = 0.12f};
}

Prop Pebble(int seed, uint32_t colour) {
  Random random(seed + 700);
  const vec3 paint = Rgb(colour) * random.Range(0.75f, 1.2f);
  // Feet are 120 degrees apart and stray by 25 at most, so at least 70 is left between neighbours
  // and their order holds.
  const auto foot = [&](float degrees) {
    const vec3 out = Bearing(degrees + random.Range(-25.f, 25.f));
    return Sketch::Corner{out * random.Range(0.07f, 0.12f), out + kY * 0.3f, paint * 0.7f};
  };
  const Sketch::Corner top{{0.02f, 0.065f, 0}, kY, paint * 1.1f}, a = foot(0), b = foot(120),
                                                                  c = foot(240);
  Sketch pebble;
  pebble.Face(top, a, b);
  pebble.Face(top, b, c);
  pebble.Face(top, c, a);
  return {.fine = pebble.Done()};
}

Shape Rubble(int seed, vec3 size, int count, float stone, uint32_t colour) {
  Random random(seed + 800);
  Shape heap;
  for (int i = 0; i < count; ++i) {
    // The root spreads the stones evenly over the disc instead of crowding its middle.
    const float out = std::sqrt(random.Value());
    const vec3 at = (Bearing(random.Range(0.f, 360.f)) * out / 2.f + kY * (1 - out)) * size;
    const vec3 radii = vec3(0.6f, 0.4f, 0.45f) * stone * random.Range(0.6f, 1.3f);
    heap += Stone(seed + i, radii, colour, 9, 0.6f).Turned(random.InsideUnitSphere() * 70.f).At(at);
  }
  Sketch core(1);
  const auto foot = [&](int i) {
    const vec3 out = Bearing(float(i % 6) * 60);
    return Sketch::Corner{out * size / 2.f, out + kY, Rgb(colour) * 0.6f};
  };
  // A plain cone fills the gaps between the stones. Foot 6 is foot 0 again, which closes it.
  for (int i = 0; i < 6; ++i) core.Face({kY * size, kY, Rgb(colour) * 0.6f}, foot(i), foot(i + 1));
  return heap + core.Done();
}

}  // namespace art::places
