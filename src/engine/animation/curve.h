#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A smooth curve through keys, which holds its end values outside them. With no keys it is 0.
class Curve {
 public:
  struct Key {
    float time, value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys);

  /// Replaces a key at the same time.
  void AddKey(float time, float value);
  float Evaluate(float time) const;
  bool IsEmpty() const { return keys_.empty(); }

 private:
  float SlopeAt(size_t key) const;

  std::vector<Key> keys_;
};

}  // namespace engine
