#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Heights on a square grid over x and z, holding their edge values beyond it. With no heights it
/// is level at 0.
struct HeightField {
  /// The x and z of the first height.
  Vec2 origin{0};
  float spacing = 1;
  int columns = 0;
  /// Row after row along z, each running along x.
  std::vector<float> heights;

  float At(float x, float z) const;
};

}  // namespace engine
