/*
 * Plays a rig's named clips and poses the objects attached to its bones. Animate() moves the
 * current clip on by a frame, and Evaluate() samples it into local_, blends that with fadeFrom_
 * during a fade and converts the result to pose_ in model space. Play() fades to another state,
 * while Restart() cuts to it.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/time.h"

namespace engine {

Animator::Animator(std::shared_ptr<const Rig> rig, std::string_view firstState)
    : rig_(std::move(rig)), pose_(rig_->RestInModelSpace()) {
  for (const Bone& bone : rig_->bones) local_.push_back(bone.rest);
  if (!firstState.empty()) Restart(firstState);
}

void Animator::Play(std::string_view state) {
  // Callers may ask for the same state in each frame without setting it back. It also means that a
  // finished clip is replayed only through Restart().
  if (state == state_) return;
  if (!current_.clip) return Restart(state);
  current_ = {&ClipNamed(state)};
  state_ = state;
  // Fading from the pose as it stands keeps a change in the middle of another fade smooth.
  fadeFrom_ = local_;
  fadeTime_ = 0;
}

void Animator::Restart(std::string_view state, float time) {
  current_ = {rig_ ? &ClipNamed(state) : nullptr, time};
  state_ = state;
  fadeFrom_.clear();
  if (current_.clip) Evaluate();
}

void Animator::PlayDefault() {
  if (rig_ && !rig_->clips.empty()) Restart(rig_->clips.front().name);
}

bool Animator::HasState(std::string_view state) const { return rig_ && rig_->FindClip(state); }

float Animator::Duration(std::string_view state) const { return ClipNamed(state).duration; }

void Animator::Attach(Ref<GameObject> child, std::string_view bone) {
  const int index = rig_ ? rig_->FindBone(bone) : -1;
  if (index < 0) throw std::invalid_argument(fmt::format("no bone \"{}\"", bone));
  const Pose rest = rig_->RestInModelSpace()[index];
  const Pose& now = child->LocalPose();
  // Solves rest * offset = now, so the child keeps the place it has relative to the bone at rest
  // and then follows the bone.
  const Pose offset{rest.Unapply(now.position), glm::conjugate(rest.rotation) * now.rotation,
                    now.scale / rest.scale};
  attachments_.push_back({child, index, offset});
  child->SetLocalPose(pose_[index] * offset);
}

void Animator::Drive(Ref<GameObject> object) { attachments_.push_back({object, 0, Pose()}); }

void Animator::Animate() {
  const Clip* clip = current_.clip;
  const float step = time::Delta() * std::max(speed, 0.f);
  if (!clip) return;
  const bool holds = !clip->loops && clip->next.empty() && current_.time >= clip->duration;
  // A clip held on its last frame still needs evaluating until the fade into it is over.
  if (holds && fadeFrom_.empty()) return;

  const float from = current_.time;
  const float to = from + step;
  const bool ends = to >= clip->duration;
  current_.time = clip->loops ? std::fmod(to, clip->duration) : std::min(to, clip->duration);
  // Fades run on plain time, so a slowed animation still blends in at the usual pace.
  fadeTime_ += time::Delta();
  Evaluate();
  if (holds) return;
  if (ends && !clip->loops && !clip->next.empty()) Play(clip->next);

  // Last of all, since a listener may well play another state.
  const float wrapped = ends && clip->loops ? current_.time : 0;
  // Uses the clip from before Play() moved on to the next. In a loop of 2 seconds, a step from 1.9
  // to 2.2 fires the cues from 1.9 to the end, and then those from 0 up to 0.2. The open end
  // includes a cue placed exactly at 2.
  FireCues(*clip, from, ends ? INFINITY : to);
  FireCues(*clip, 0, wrapped);
}

const Clip& Animator::ClipNamed(std::string_view state) const {
  const Clip* clip = rig_ ? rig_->FindClip(state) : nullptr;
  if (!clip) throw std::invalid_argument(fmt::format("no animation state \"{}\"", state));
  return *clip;
}

void Animator::FireCues(const Clip& clip, float from, float to) {
  for (const Clip::Cue& cue : clip.cues) {
    if (cue.time >= from && cue.time < to) onCue.Fire(cue.name);
  }
}

void Animator::Evaluate() {
  const Clip& clip = *current_.clip;
  clip.Sample(current_.time, local_);
  // Also ends a fade of zero length before smoothstep would divide by it.
  if (fadeTime_ >= clip.fadeIn) fadeFrom_.clear();
  for (size_t bone = 0; bone < fadeFrom_.size(); ++bone) {
    local_[bone] =
        Lerp(fadeFrom_[bone], local_[bone], glm::smoothstep(0.f, clip.fadeIn, fadeTime_));
  }
  rig_->ToModelSpace(local_, pose_);
  for (const Attachment& attachment : attachments_) {
    if (attachment.object)
      attachment.object->SetLocalPose(pose_[attachment.bone] * attachment.offset);
  }
}

}  // namespace engine
