/*
 * Keeps keys sorted by time with no two at the same time, and joins neighbours with cubic pieces
 * whose slopes are worked out on demand.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) AddKey(key.time, key.value);
}

void Curve::AddKey(float time, float value) {
  // This finds the first key not earlier than `time`, so an equal time is overwritten. A second
  // key there would make Evaluate divide by zero.
  const auto place = std::ranges::lower_bound(keys_, time, {}, &Key::time);
  if (place != keys_.end() && place->time == time) {
    place->value = value;
  } else {
    keys_.insert(place, {time, value});
  }
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // On a key's exact time that key becomes `a`, so t is 0 and its value comes back unchanged.
  const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;

  const Key& a = keys_[next - 1];
  const Key& b = keys_[next];
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float u = 1 - t;
  return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
         span * t * u * (SlopeAt(next - 1) * u - SlopeAt(next) * t);
}

/// The harmonic mean of the slopes on either side, and level at a peak, so the curve never swings
/// beyond its keys.
float Curve::SlopeAt(size_t key) const {
  const auto slope = [&](size_t from) {
    return (keys_[from + 1].value - keys_[from].value) / (keys_[from + 1].time - keys_[from].time);
  };
  if (key == 0) return slope(0);
  if (key + 1 == keys_.size()) return slope(key - 1);
  const float before = slope(key - 1);
  const float after = slope(key);
  // Slopes 1 and 3 give 1.5. Opposite signs or a flat side give 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
