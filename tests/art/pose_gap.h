#pragma once

#include "engine/core/math.h"

namespace support {

/// How far apart two poses put a point ten centimetres out along each axis.
inline float PoseGap(const engine::Pose& a, const engine::Pose& b) {
  float gap = 0;
  for (const engine::Vec3 axis : {engine::kRight, engine::kUp, engine::kForward}) {
    gap = std::max(gap, glm::distance(a.Apply(axis * 0.1f), b.Apply(axis * 0.1f)));
  }
  return gap;
}

}  // namespace support
