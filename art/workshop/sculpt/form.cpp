/*
 * Describes solids as functions that give the signed distance from a point to the surface,
 * negative inside, each with a box of bounds. Makers such as Ball and Limb build them, and the
 * operators and methods such as Turned wrap copies in further functions, so a form does not depend
 * on those it came from. Some distances are only estimates, which matters to code that steps along
 * them.
 */
#include "art/workshop/sculpt/form.h"

#include <algorithm>
#include <vector>

namespace art::sculpt {
namespace {

Bounds Around(Knot knot) { return Bounds{knot.at, knot.at}.Grown(knot.radius); }

// The two ends must differ, or it divides 0 by 0.
float ShareAlong(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 line = to - from;
  return glm::clamp(glm::dot(point - from, line) / glm::dot(line, line), 0.f, 1.f);
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  return glm::distance(point, glm::mix(from, to, ShareAlong(point, from, to)));
}

// Gives each cell a fixed value from -1 to about 1: 16 bits of the hash, 0 to 65535, are divided
// by 32767 and lowered by 1. Negative cells wrap round as unsigned.
float Lattice(glm::ivec3 cell) {
  const glm::uvec3 bits(cell);
  uint32_t hash = bits.x * 0x8da6b343u ^ bits.y * 0xd8163841u ^ bits.z * 0xcb1ab31fu;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  return static_cast<float>((hash ^ hash >> 12) & 0xffff) / 0x7fff - 1;
}

}  // namespace

Bounds Bounds::With(const Bounds& other) const {
  return {glm::min(low, other.low), glm::max(high, other.high)};
}

Bounds Bounds::Within(const Bounds& other) const {
  return {glm::max(low, other.low), glm::min(high, other.high)};
}

float Bounds::DistanceTo(Vec3 point) const {
  return glm::length(glm::max(glm::max(low - point, point - high), Vec3(0)));
}

Form Form::Turned(Vec3 degrees) const {
  const glm::mat3 turn = glm::mat3_cast(engine::Euler(degrees));
  const Vec3 middle = (bounds.low + bounds.high) / 2.f;
  const Vec3 half = bounds.high - middle;
  // Half the size of the box around the turned box: halves of 1, 2 and 3, turned by 90 about z,
  // become 2, 1 and 3.
  const Vec3 reach =
      glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y + glm::abs(turn[2]) * half.z;
  // A vector times a matrix applies the inverse turn: the point is turned back instead of the
  // form.
  return {[=, inner = distance](Vec3 p) { return inner((p - middle) * turn + middle); },
          {middle - reach, middle + reach}};
}

Form Form::Paired() const {
  Bounds both = bounds;
  // Only the half at positive x is read and mirrored, so the box reaches equally far to both
  // sides.
  both.low.x = -both.high.x;
  return {[inner = distance](Vec3 p) { return inner({std::abs(p.x), p.y, p.z}); }, both};
}

Form Form::Ragged(float depth, float size) const {
  return {[=, inner = distance](Vec3 p) { return inner(p) + depth * Noise(p / size); },
          bounds.Grown(depth)};
}

Form Form::Shell(float thickness) const {
  // The wall is centred on the old outline, with half its thickness to each side.
  return {[=, inner = distance](Vec3 p) { return std::abs(inner(p)) - thickness / 2; },
          bounds.Grown(thickness / 2)};
}

Form operator|(const Form& a, const Form& b) {
  return {[=](Vec3 p) { return std::min(a(p), b(p)); }, a.bounds.With(b.bounds)};
}

Form operator&(const Form& a, const Form& b) {
  return {[=](Vec3 p) { return std::max(a(p), b(p)); }, a.bounds.Within(b.bounds)};
}

Form operator-(const Form& a, const Form& b) {
  return {[=](Vec3 p) { return std::max(a(p), -b(p)); }, a.bounds};
}

Form Ball(Vec3 centre, float radius) {
  return {[=](Vec3 p) { return glm::distance(p, centre) - radius; }, Around({centre, radius})};
}

Form Egg(Vec3 centre, Vec3 radii) {
  auto distance = [=](Vec3 p) {
    const Vec3 scaled = (p - centre) / radii;
    const float reach = glm::length(scaled);
    if (reach < 1e-4f) return -std::min({radii.x, radii.y, radii.z});
    // An estimate that is exact on the axes: with a radius of 2 along y, a point 3 up gives 1.5 *
    // 0.5 / 0.75 = 1. At the centre it would be 0 / 0, hence the early return.
    return reach * (reach - 1) / glm::length(scaled / radii);
  };
  return {distance, {centre - radii, centre + radii}};
}

Form Limb(std::initializer_list<Knot> knots) {
  Bounds bounds = Around(*knots.begin());
  for (const Knot& knot : knots) bounds = bounds.With(Around(knot));
  // The knots are copied because the list's own array does not outlive the call. A limb needs two
  // of them: with one, the loop never runs and nothing is there.
  auto distance = [knots = std::vector(knots)](Vec3 p) {
    float nearest = Bounds::kFar;
    for (size_t i = 1; i < knots.size(); ++i) {
      const Knot &from = knots[i - 1], &to = knots[i];
      const float share = ShareAlong(p, from.at, to.at);
      nearest = std::min(nearest, glm::distance(p, glm::mix(from.at, to.at, share)) -
                                      glm::mix(from.radius, to.radius, share));
    }
    return nearest;
  };
  return {distance, bounds};
}

Form Drum(Knot from, Knot to) {
  const float length = glm::distance(from.at, to.at);
  const Vec3 axis = (to.at - from.at) / length;
  auto distance = [=](Vec3 p) {
    const float along = glm::dot(p - from.at, axis);
    const float radius = glm::mix(from.radius, to.radius, glm::clamp(along / length, 0.f, 1.f));
    // How far the point is past the side and past the ends. Being 0.4 and 0.3 past gives 0.5 to
    // the rim; if both are negative, the one nearer 0 counts.
    const engine::Vec2 outside(glm::length(p - from.at - axis * along) - radius,
                               std::abs(along - length / 2) - length / 2);
    return glm::length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f);
  };
  return {distance, Around(from).With(Around(to))};
}

Form Brick(Vec3 centre, Vec3 halfSize, float rounding) {
  auto distance = [=](Vec3 p) {
    // The core is smaller by `rounding`, which is given back at the end, so `halfSize` stays the
    // outer size.
    const Vec3 outside = glm::abs(p - centre) - halfSize + rounding;
    return glm::length(glm::max(outside, 0.f)) +
           std::min(std::max({outside.x, outside.y, outside.z}), 0.f) - rounding;
  };
  return {distance, {centre - halfSize, centre + halfSize}};
}

Form Hoop(Vec3 centre, float radius, float thickness) {
  const Vec3 half = Vec3(radius, 0, radius) + thickness;
  auto distance = [=](Vec3 p) {
    p -= centre;
    return glm::length(engine::Vec2(glm::length(engine::Vec2(p.x, p.z)) - radius, p.y)) - thickness;
  };
  return {distance, {centre - half, centre + half}};
}

Form Web(Vec3 a, Vec3 b, Vec3 c, float thickness) {
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  auto distance = [=](Vec3 p) {
    // Tells whether the point is on the inner side of an edge. `normal` comes from the same order
    // of corners, so either winding works, but corners in a line would have no normal.
    auto within = [&](Vec3 from, Vec3 to) {
      return glm::dot(glm::cross(to - from, p - from), normal) >= 0;
    };
    if (within(a, b) && within(b, c) && within(c, a)) {
      return std::abs(glm::dot(p - a, normal)) - thickness / 2;
    }
    return std::min({DistanceToSegment(p, a, b), DistanceToSegment(p, b, c),
                     DistanceToSegment(p, c, a)}) -
           thickness / 2;
  };
  return {distance,
          Around({a, thickness}).With(Around({b, thickness})).With(Around({c, thickness}))};
}

Form Beyond(Vec3 point, Vec3 direction) {
  return {[point, back = -glm::normalize(direction)](Vec3 p) { return glm::dot(p - point, back); }};
}

Form Above(float height) { return Beyond({0, height, 0}, {0, 1, 0}); }

Form Below(float height) { return Beyond({0, height, 0}, {0, -1, 0}); }

Form Band(Vec3 centre, Vec3 across, float width) { return Beyond(centre, across).Shell(width); }

Form Blotches(Vec3 size, float cover) {
  const float steepness = std::min({size.x, size.y, size.z}) / 2;
  // A higher `cover` lowers the noise so that more of it falls below 0: 0.5 adds nothing and 0.8
  // adds -0.39. The last factor scales the noise to a rough distance.
  return {[=](Vec3 p) { return (Noise(p / size + 31.7f) + (0.5f - cover) * 1.3f) * steepness; }};
}

float Noise(Vec3 point) {
  // Rounding down rather than toward 0 keeps the pattern continuous below 0: -0.3 lies in cell -1
  // with a share of 0.7 before smoothing.
  const Vec3 corner = glm::floor(point);
  const glm::ivec3 cell(corner);
  const Vec3 share = glm::smoothstep(0.f, 1.f, point - corner);
  auto row = [&](int y, int z) {
    return glm::mix(Lattice(cell + glm::ivec3(0, y, z)), Lattice(cell + glm::ivec3(1, y, z)),
                    share.x);
  };
  return glm::mix(glm::mix(row(0, 0), row(1, 0), share.y), glm::mix(row(0, 1), row(1, 1), share.y),
                  share.z);
}

}  // namespace art::sculpt
