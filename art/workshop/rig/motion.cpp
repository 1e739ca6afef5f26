/*
 * Builds motions as functions of time and samples them into clips. Keyed treats a posture as a
 * flat array of floats and runs a cubic curve through every channel, while With wraps a motion in
 * a further change. Record calls the result at even steps, solves each posture on a skeleton and
 * appends the poses.
 */
#include "art/workshop/rig/motion.h"

#include <bit>

namespace art::rig {
namespace {

using Channels = std::array<float, sizeof(Posture) / sizeof(float)>;

constexpr float kTrail = 0.06f;

// Works only while a Posture holds nothing but floats: a member of another type would be blended
// by its raw bits.
Channels ChannelsOf(const Key& key) { return std::bit_cast<Channels>(key.posture); }

/// Level wherever a channel turns round or stands still.
Channels SlopesAt(const std::vector<Key>& keys, size_t index) {
  Channels slopes{};
  if (index == 0 || index + 1 == keys.size()) return slopes;
  const Key &before = keys[index - 1], &here = keys[index], &after = keys[index + 1];
  const Channels a = ChannelsOf(before), b = ChannelsOf(here), c = ChannelsOf(after);
  for (size_t i = 0; i < slopes.size(); ++i) {
    const float in = (b[i] - a[i]) / (here.time - before.time);
    const float out = (c[i] - b[i]) / (after.time - here.time);
    // The harmonic mean leans toward the gentler slope, which prevents overshoot: 1 and 3 give
    // 1.5, not 2.
    if (in * out > 0) slopes[i] = 2 * in * out / (in + out);
  }
  return slopes;
}

// Needs at least two keys in rising order of time; a time outside them is clamped to the nearest
// end.
Posture Between(const std::vector<Key>& keys, float time) {
  size_t next = 1;
  while (next + 1 < keys.size() && keys[next].time < time) ++next;
  const float span = keys[next].time - keys[next - 1].time;
  const float t = engine::Clamp01((time - keys[next - 1].time) / span);
  const Channels to = ChannelsOf(keys[next]), leaving = SlopesAt(keys, next - 1),
                 arriving = SlopesAt(keys, next);
  Channels mixed = ChannelsOf(keys[next - 1]);
  for (size_t i = 0; i < mixed.size(); ++i) {
    mixed[i] += (to[i] - mixed[i]) * t * t * (3 - 2 * t) +
                span * t * (1 - t) * (leaving[i] * (1 - t) - arriving[i] * t);
  }
  return std::bit_cast<Posture>(mixed);
}

}  // namespace

Motion Motion::With(std::function<Posture(Posture, float)> change) const {
  return {duration, [change, before = at](float time) { return change(before(time), time); }};
}

Motion Keyed(std::vector<Key> keys) {
  const float duration = keys.back().time;
  auto at = [duration, keys = std::move(keys)](float time) {
    Posture posture = Between(keys, time);
    // The lag shrinks near the end so that head and wrists still reach the last key: at 0.9 s of 1
    // s it is 0.025 s, not 0.06.
    const Posture earlier = Between(keys, time - std::min(kTrail, (duration - time) / 4));
    posture.head = earlier.head;
    for (Side side : kSides) posture.ArmOn(side).wrist = earlier.ArmOn(side).wrist;
    return posture;
  };
  return {duration, at};
}

float Wave(float phase) { return std::sin(phase * 2 * engine::kPi); }

engine::Clip Record(engine::Clip clip, const Skeleton& skeleton, const Motion& motion, float rate) {
  clip.duration = motion.duration;
  // Both ends are recorded: 0.55 s at 30 a second makes 17 steps and 18 frames.
  const float steps = std::ceil(motion.duration * rate);
  for (float step = 0; step <= steps; ++step) {
    const auto poses = skeleton.Solve(motion.at(motion.duration * step / steps));
    clip.poses.insert(clip.poses.end(), poses.begin(), poses.end());
  }
  return clip;
}

}  // namespace art::rig
