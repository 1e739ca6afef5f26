#pragma once

#include <algorithm>
#include <limits>

namespace game {

/// Drops the fraction. A value beyond the range of int gives the nearer end of that range.
constexpr int Saturate(double value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Balances and counts have no cap of their own, so sums stop at the limits of int.
constexpr int SaturatingAdd(int total, int amount) { return Saturate(double(total) + amount); }

}  // namespace game
