/*
 * Builds Tracks as closures that own their settings and work out a Pose from the time they are
 * given.
 */
#include "art/workshop/shapes/motion.h"

#include <algorithm>

namespace art::shapes {

using engine::Pose;
using glm::vec3;

Track Keyed(std::vector<Key> keys) {
  // Keys must be sorted by time. Having one at or before 0 means that `next - 1` below exists for
  // times from 0 up.
  if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), Key{0});
  return [keys = std::move(keys)](float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = *(next - 1);
    const Key& to = next == keys.end() ? from : *next;
    // From the last key on, both ends are one key and no division by zero happens. Between keys at
    // 1 and 3, time 1.5 gives 0.25 before easing.
    const float t =
        &from == &to ? 0 : engine::Eased(to.ease, (time - from.time) / (to.time - from.time));
    return Pose{glm::mix(from.move, to.move, t), engine::Euler(glm::mix(from.turn, to.turn, t)),
                vec3(glm::mix(from.scale, to.scale, t))};
  };
}

Track Spinning(vec3 degrees) {
  return [=](float time) { return Pose{.rotation = engine::Euler(degrees * time)}; };
}

Track Swaying(vec3 move, vec3 turn, float period, float phase) {
  return [=](float time) {
    const float swing = std::sin(2 * engine::kPi * (time / period + phase));
    return Pose{move * swing, engine::Euler(turn * swing)};
  };
}

Track Both(Track outer, Track inner) {
  return [outer = std::move(outer), inner = std::move(inner)](float time) {
    return outer(time) * inner(time);
  };
}

}  // namespace art::shapes
