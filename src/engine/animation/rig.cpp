/*
 * Turns hand-keyed clips into evenly spaced poses, and reads poses back out of clips at any time.
 * ObjectRig runs each keyed clip through smooth curves once, so playback only blends two stored
 * frames. Sampled poses are relative to their parents, and ToModelSpace then chains them down the
 * bones.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/curve.h"

namespace engine {
namespace {

constexpr float kObjectFramesPerSecond = 60;

class VectorCurve {
 public:
  VectorCurve(const ObjectClip& clip, Vec3 ObjectClip::Key::*channel) {
    for (const ObjectClip::Key& key : clip.keys) {
      for (int axis = 0; axis < 3; ++axis) axes_[axis].AddKey(key.time, (key.*channel)[axis]);
    }
  }

  Vec3 At(float time) const {
    return {axes_[0].Evaluate(time), axes_[1].Evaluate(time), axes_[2].Evaluate(time)};
  }

 private:
  std::array<Curve, 3> axes_;
};

Clip Sampled(const ObjectClip& keyed) {
  const VectorCurve position(keyed, &ObjectClip::Key::position);
  const VectorCurve euler(keyed, &ObjectClip::Key::euler);
  const VectorCurve scale(keyed, &ObjectClip::Key::scale);

  // The length comes from the key listed last, so keys have to be listed in time order. The
  // minimum of one frame keeps Clip::Sample from dividing by zero.
  const float lastKey = keyed.keys.empty() ? 0 : keyed.keys.back().time;
  Clip clip{.name = keyed.name,
            .duration = std::max(lastKey, 1 / kObjectFramesPerSecond),
            .loops = keyed.loops,
            .next = keyed.next,
            .fadeIn = 0};
  // Rounding up gives at least one step and so two poses. A clip of 0.51 seconds makes 30.6, so 31
  // steps and 32 poses.
  const int steps = int(std::ceil(clip.duration * kObjectFramesPerSecond));
  for (int step = 0; step <= steps; ++step) {
    const float time = clip.duration * float(step) / float(steps);
    // An empty curve gives 0, which would shrink an unkeyed object to nothing, hence the scale of
    // 1.
    clip.poses.push_back(
        {position.At(time), Euler(euler.At(time)), keyed.keys.empty() ? Vec3(1) : scale.At(time)});
  }
  return clip;
}

}  // namespace

void Clip::Sample(float time, std::span<Pose> pose) const {
  const size_t bones = pose.size();
  // `pose` must have exactly as many places as the rig has bones, and at least one, since its size
  // is what splits `poses` into frames.
  const size_t lastFrame = poses.size() / bones - 1;
  // With a last frame of 4 and a duration of 2, time 0.75 gives 1.5, halfway between frames 1 and
  // 2.
  const float frame = Clamp01(time / duration) * float(lastFrame);
  const size_t before = size_t(frame);
  const size_t after = std::min(before + 1, lastFrame);
  for (size_t bone = 0; bone < bones; ++bone) {
    pose[bone] =
        Lerp(poses[before * bones + bone], poses[after * bones + bone], frame - float(before));
  }
}

int Rig::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : int(found - bones.begin());
}

const Clip* Rig::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

void Rig::ToModelSpace(std::span<const Pose> local, std::span<Pose> model) const {
  // A parent's entry is already finished here because parents come first. Each local pose is read
  // before its place is overwritten, which is why both spans may be the same.
  for (size_t i = 0; i < bones.size(); ++i)
    model[i] = bones[i].parent >= 0 ? model[bones[i].parent] * local[i] : local[i];
}

std::vector<Pose> Rig::RestInModelSpace() const {
  std::vector<Pose> pose;
  for (const Bone& bone : bones) pose.push_back(bone.rest);
  ToModelSpace(pose);
  return pose;
}

std::shared_ptr<const Rig> ObjectRig(const std::vector<ObjectClip>& clips) {
  auto rig = std::make_shared<Rig>();
  rig->bones.push_back({.name = "Root"});
  for (const ObjectClip& clip : clips) rig->clips.push_back(Sampled(clip));
  return rig;
}

}  // namespace engine
