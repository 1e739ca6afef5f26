#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  /// From `from` to `to` - 1; `from` when the range is empty.
  int Range(int from, int to);
  /// From `from` to `to`, either end included.
  float Range(float from, float to);
  /// From 0 to 1.
  float Value();
  Vec3 InsideUnitSphere();

  /// One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Range(0, int(std::size(list)))];
  }

 private:
  uint32_t Next();

  uint64_t state_;
};

/// The game's own stream. Whatever is only for show draws from a stream of its own.
Random& Dice();

}  // namespace engine
