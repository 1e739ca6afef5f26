#pragma once

#include <span>
#include <vector>

#include "art/workshop/shapes/shape.h"

namespace art::shapes {

/// How nooks are darkened.
struct Occlusion {
  /// Things further off than this cast no shade.
  float reach = 0.5f;
  /// Rays from each triangle; 0 turns shading off.
  int rays = 24;
  /// Whether there is ground at y = 0.
  bool grounded = false;
};

/// For each corner of `triangles`, the share of the sky that it sees past the others. It is
/// gathered over the faces round a corner, so one that is buried does not blacken them.
std::vector<float> Openness(std::span<const Vertex> triangles, const Occlusion& occlusion);

}  // namespace art::shapes
