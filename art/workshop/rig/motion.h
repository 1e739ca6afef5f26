#pragma once

#include <functional>
#include <vector>

#include "art/workshop/rig/skeleton.h"

namespace art::rig {

/// A posture for every moment from 0 to `duration`.
struct Motion {
  float duration;
  std::function<Posture(float time)> at;

  /// The same motion with `change` made to every posture.
  Motion With(std::function<Posture(Posture, float time)> change) const;
};

struct Key {
  float time;
  Posture posture;
};

/// Smooth curves that start and end at rest, and never overshoot a key: a foot that is in the same
/// place in two keys stays there between them. Head and hands trail a little behind the body.
Motion Keyed(std::vector<Key> keys);

/// A sine wave that repeats as `phase` goes up by 1.
float Wave(float phase);

/// `clip`, with the duration and the poses of `motion` at about `rate` frames a second.
engine::Clip Record(engine::Clip clip, const Skeleton& skeleton, const Motion& motion, float rate);

}  // namespace art::rig
