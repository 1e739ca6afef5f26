#include "art/workshop/sculpt/surface.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include <meshoptimizer.h>

namespace art::sculpt {
namespace {

/// A point this close to an outline counts as lying on it.
constexpr float kOnOutline = 3e-4f;
/// Each pass follows an outline further into what is narrower than a triangle.
constexpr int kNarrowPasses = 3;

int SideOf(const Form& form, Vec3 point) {
  const float distance = form(point);
  return (distance > kOnOutline) - (distance < -kOnOutline);
}

/// Where the line between two points on opposite sides meets the outline.
std::optional<Vec3> Crossing(const Form& form, Vec3 a, Vec3 b) {
  const int side = SideOf(form, a);
  if (side * SideOf(form, b) >= 0) return {};
  for (int i = 0; i < 12; ++i) {
    const Vec3 middle = (a + b) / 2.f;
    (form(middle) * static_cast<float>(side) > 0 ? a : b) = middle;
  }
  return a;
}

/// A point between two crossings, if the line from `a` to `b` meets the outline more than once.
std::optional<Vec3> BetweenCrossings(const Form& form, Vec3 a, Vec3 b) {
  constexpr float kSteps = 16;
  std::vector<float> crossings;
  int side = SideOf(form, a);
  for (float i = 1; i <= kSteps; ++i) {
    const int here = SideOf(form, glm::mix(a, b, i / kSteps));
    if (here * side < 0) crossings.push_back(i - 0.5f);
    if (here != 0) side = here;
  }
  if (crossings.size() < 2) return {};
  const size_t second = crossings.size() / 2;
  return glm::mix(a, b, (crossings[second - 1] + crossings[second]) / 2 / kSteps);
}

/// Breaks every edge for which `where` gives a point, and the triangles on either side of it.
template <class Where>
void SplitEdges(Surface& surface, const Form& form, Where where) {
  std::map<std::pair<uint32_t, uint32_t>, std::optional<uint32_t>> breaks;
  const auto oldPoints = static_cast<uint32_t>(surface.points.size());
  auto breakOf = [&](uint32_t a, uint32_t b) -> std::optional<uint32_t> {
    if (a > b) std::swap(a, b);
    if (b >= oldPoints) return {};
    const auto [entry, fresh] = breaks.try_emplace({a, b});
    if (!fresh) return entry->second;
    if (const auto point = where(form, surface.points[a], surface.points[b])) {
      entry->second = surface.points.size();
      surface.points.push_back(*point);
    }
    return entry->second;
  };

  std::vector<uint32_t> pending = std::exchange(surface.indices, {});
  while (!pending.empty()) {
    std::array<uint32_t, 3> corners;
    std::copy(pending.end() - 3, pending.end(), corners.begin());
    pending.resize(pending.size() - 3);
    std::optional<uint32_t> middle;
    for (int turn = 0; turn < 3 && !(middle = breakOf(corners[0], corners[1])); ++turn) {
      std::ranges::rotate(corners, corners.begin() + 1);
    }
    const auto [a, b, c] = corners;
    if (middle) {
      pending.insert(pending.end(), {a, *middle, c, *middle, b, c});
    } else {
      surface.indices.insert(surface.indices.end(), {a, b, c});
    }
  }
}

}  // namespace

Surface Simplify(const Surface& surface, std::span<const Vec3> relief, int triangles) {
  if (surface.indices.empty()) return {};
  Surface simple = surface;
  simple.indices.resize(meshopt_simplify(
      simple.indices.data(), surface.indices.data(), surface.indices.size(), &relief[0].x,
      relief.size(), sizeof(Vec3), static_cast<size_t>(triangles) * 3, 1, 0, nullptr));
  simple.points.resize(meshopt_optimizeVertexFetch(simple.points.data(), simple.indices.data(),
                                                   simple.indices.size(), surface.points.data(),
                                                   surface.points.size(), sizeof(Vec3)));
  return simple;
}

void SplitAlong(Surface& surface, const Form& form) {
  for (int pass = 0; pass < kNarrowPasses; ++pass) SplitEdges(surface, form, BetweenCrossings);
  SplitEdges(surface, form, Crossing);
}

Vec3 NormalAt(const Form& form, Vec3 point, float step) {
  Vec3 slope;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 offset(0);
    offset[axis] = step;
    slope[axis] = form(point + offset) - form(point - offset);
  }
  return glm::dot(slope, slope) > 0 ? glm::normalize(slope) : Vec3(0, 1, 0);
}

}  // namespace art::sculpt
