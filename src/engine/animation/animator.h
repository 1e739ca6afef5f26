#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Plays the states of a rig in game time. It poses the model on its object and carries the
/// objects attached to its bones. Disabled, it freezes. Without a rig it only remembers its state.
class Animator : public Component {
 public:
  float speed = 1;
  /// Fired with a cue's name as the running state passes it.
  Event<const std::string&> onCue;

  Animator() = default;
  explicit Animator(std::shared_ptr<const Rig> rig, std::string_view firstState = {});

  /// Playing the state that is already running changes nothing, even once it holds its last pose.
  /// A name that the rig lacks throws.
  void Play(std::string_view state);
  /// Cuts to `state` at `time`, whatever was running.
  void Restart(std::string_view state, float time = 0);
  /// Restarts the rig's first state.
  void PlayDefault();

  const std::string& State() const { return state_; }
  /// Seconds into the running state.
  float Time() const { return current_.time; }
  bool HasState(std::string_view state) const;
  float Duration(std::string_view state) const;

  /// Keeps `child`, a direct child of this object, where it now is relative to `bone` at rest.
  void Attach(Ref<GameObject> child, std::string_view bone);
  /// Gives `object` the first bone's pose as its local pose while a state runs. See ObjectRig.
  void Drive(Ref<GameObject> object);

  /// Every bone relative to the model.
  std::span<const Pose> Bones() const { return pose_; }

  void Animate() override;

 private:
  struct Playback {
    const Clip* clip = nullptr;
    float time = 0;
  };
  struct Attachment {
    Ref<GameObject> object;
    int bone;
    Pose offset;
  };

  const Clip& ClipNamed(std::string_view state) const;
  void FireCues(const Clip& clip, float from, float to);
  void Evaluate();

  std::shared_ptr<const Rig> rig_;
  std::string state_;
  Playback current_;
  /// Seconds since the running state began to take over from `fadeFrom_`.
  float fadeTime_ = 0;
  std::vector<Pose> fadeFrom_;
  std::vector<Pose> local_;
  std::vector<Pose> pose_;
  std::vector<Attachment> attachments_;
};

}  // namespace engine
