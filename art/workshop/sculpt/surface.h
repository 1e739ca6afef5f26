#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/workshop/sculpt/form.h"

namespace art::sculpt {

/// Bare triangles. For corners a, b and c, cross(b - a, c - a) points outward.
struct Surface {
  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
};

/// The skin of `form`, with a point in every cube of side `cell` that it passes through.
Surface Trace(const Form& form, float cell);

/// At most about `triangles` triangles. The shape that is kept best is that of `relief`, which
/// holds a stand-in for each point, so exaggerating something there saves it from being smoothed
/// away.
Surface Simplify(const Surface& surface, std::span<const Vec3> relief, int triangles);

/// Splits triangles until none lies partly inside `form`, so that paint can end sharply there.
void SplitAlong(Surface& surface, const Form& form);

/// The outward direction at `point`, blind to anything much smaller than `step`.
Vec3 NormalAt(const Form& form, Vec3 point, float step);

}  // namespace art::sculpt
