#pragma once

#include <numeric>
#include <optional>
#include <ranges>

#include "engine/core/random.h"

namespace game {

/// The index of the first weight at which the running total reaches `roll`, if there is one.
template <std::ranges::range Weights, class Weight = std::ranges::range_value_t<Weights>>
std::optional<size_t> WeightedIndex(const Weights& weights, Weight roll) {
  size_t index = 0;
  Weight total = 0;
  for (const Weight weight : weights) {
    total += weight;
    if (roll <= total) return index;
    ++index;
  }
  return {};
}

/// Draws an index by weight. Whole weights that are all 0 draw nothing, decimal ones the first.
template <std::ranges::range Weights, class Weight = std::ranges::range_value_t<Weights>>
std::optional<size_t> DrawWeighted(const Weights& weights) {
  const Weight total = std::accumulate(weights.begin(), weights.end(), Weight{0});
  if constexpr (std::integral<Weight>) {
    return WeightedIndex(weights, engine::Dice().Range(1, total + 1));
  } else {
    return WeightedIndex(weights, engine::Dice().Range(0.f, total));
  }
}

}  // namespace game
