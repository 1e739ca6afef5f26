#pragma once

#include <functional>

#include "engine/assets/image.h"
#include "engine/core/math.h"

namespace art::effects {

/// A colour with its alpha, for a point from -1, -1 at the bottom left to 1, 1.
using Brush = std::function<engine::Vec4(engine::Vec2 point)>;

/// Whatever the brush does, the picture fades out before its edge.
engine::Image Paint(int width, int height, const Brush& brush);

/// Smooth noise with finer detail on it, from about -1 to 1.
float Noise(engine::Vec2 point, int seed, int octaves = 4);
/// Rounded lumps with creases between them, from 0 to about 1.
float Billows(engine::Vec2 point, int seed);

/// 0 at `from` and 1 at `to`, smoothly, whichever is the larger.
float Ramp(float value, float from, float to);
inline float Bell(float distance, float width) {
  return std::exp(-distance * distance / (width * width));
}

inline engine::Vec4 Grey(float shade, float alpha) { return {shade, shade, shade, alpha}; }

}  // namespace art::effects
