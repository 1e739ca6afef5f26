#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Bone {
  std::string name;
  /// Parents come before their children; -1 for a root.
  int parent = -1;
  /// Relative to the parent, as the meshes were modelled.
  Pose rest;
};

/// One animation state.
struct Clip {
  struct Cue {
    float time;
    std::string name;
  };

  std::string name;
  float duration = 1;
  bool loops = false;
  /// The state that a one-shot hands over to. With none it holds its last pose.
  std::string next;
  /// Seconds over which it takes over from the previous state.
  float fadeIn = 0.15f;
  /// Frame after frame, a pose for every bone relative to its parent. Two frames or more, evenly
  /// spaced, the first at 0 and the last at `duration`.
  std::vector<Pose> poses;
  std::vector<Cue> cues;

  /// `pose` has a place for every bone.
  void Sample(float time, std::span<Pose> pose) const;
};

struct Rig {
  std::vector<Bone> bones;
  std::vector<Clip> clips;

  /// -1 and null when there is none.
  int FindBone(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;

  /// Turns poses relative to their parents into poses relative to the model. `model` may be
  /// `local` itself.
  void ToModelSpace(std::span<const Pose> local, std::span<Pose> model) const;
  void ToModelSpace(std::span<Pose> pose) const { ToModelSpace(pose, pose); }
  std::vector<Pose> RestInModelSpace() const;
};

/// A state for a plain object, keyed by hand. Smooth curves run through the keys.
struct ObjectClip {
  struct Key {
    float time;
    Vec3 position{0};
    Vec3 euler{0};
    Vec3 scale{1};
  };

  std::string name;
  std::vector<Key> keys;
  bool loops = false;
  std::string next;
};

/// A rig of one bone, for Animator::Drive.
std::shared_ptr<const Rig> ObjectRig(const std::vector<ObjectClip>& clips);

}  // namespace engine
