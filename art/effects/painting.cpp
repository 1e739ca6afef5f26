/*
 * Fills an image by asking a brush for the colour at each pixel, and supplies the noise and ramps
 * that brushes are built from.
 */
#include "art/effects/painting.h"

#include <glm/gtc/noise.hpp>

namespace art::effects {

using namespace engine;

Image Paint(int width, int height, const Brush& brush) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Row 0 is the top, so y is turned over. The half samples pixel centres: a width of 4 gives
      // x of -0.75, -0.25, 0.25 and 0.75.
      const Vec2 point = (Vec2(x, height - 1 - y) + 0.5f) / Vec2(width, height) * 2.f - 1.f;
      Vec4 color = glm::clamp(brush(point), 0.f, 1.f);
      color.a *= Ramp(std::abs(point.x), 0.99f, 0.92f) * Ramp(std::abs(point.y), 0.99f, 0.92f);
      image.At(x, y) = glm::round(color * 255.f);
    }
  }
  return image;
}

float Noise(Vec2 point, int seed, int octaves) {
  float sum = 0, weight = 0.65f;
  for (int i = 0; i < octaves; ++i, weight /= 2, point *= 2.03f)
    sum += weight * glm::simplex(point + Vec2(17.3f, 9.1f) * float(seed + i));
  return sum;
}

float Billows(Vec2 point, int seed) {
  float sum = 0, weight = 0.9f;
  for (int i = 0; i < 4; ++i, weight *= 0.45f, point *= 2.1f)
    sum += weight * std::abs(Noise(point, seed + 5 * i, 1));
  return sum * 1.5f;
}

float Ramp(float value, float from, float to) {
  // The signed division lets `from` be the larger, and smoothstep clamps beyond both ends. The two
  // must differ.
  return glm::smoothstep(0.f, 1.f, (value - from) / (to - from));
}

}  // namespace art::effects
