/*
 * Draws all its numbers by stepping one 64-bit state, so each extra draw shifts what later calls
 * return.
 */
#include "engine/core/random.h"

namespace engine {

int Random::Range(int from, int to) {
  if (to <= from) return from;
  // Widened first, since the span of two ints can overflow an int.
  const uint64_t span = int64_t(to) - from;
  // Scales 32 bits to the span: a draw of 2^31 with span 6 gives 3.
  return int(from + int64_t(Next() * span >> 32));
}

float Random::Range(float from, float to) { return from + (to - from) * Value(); }

// A float holds 24 bits exactly, so the top draw gives exactly 1.
float Random::Value() { return float(Next() >> 8) / float(0xffffff); }

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t Random::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return uint32_t((bits ^ bits >> 31) >> 32);
}

Random& Dice() {
  static Random dice;
  return dice;
}

}  // namespace engine
