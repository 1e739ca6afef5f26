/*
 * Keeps a walking figure on the ground and turned to the player, without moving it along.
 */
#include "enemies/zombies/zombie_animator.h"

#include "enemies/surroundings.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

namespace game {

void ZombieAnimator::Start() {
  target_ = engine::FindWithTag("Player");
  Ground_ = TaggedCollider("Ground");
  anim_ = Owner()->GetInChildren<engine::Animator>();
}

void ZombieAnimator::Update() {
  SetOnGround();
  if (target_) FaceLevel(*Owner(), target_->Position());
  // Asking in each frame is harmless, because Animator::Play() ignores the state that is already
  // playing.
  anim_->Play(walkanim);
}

void ZombieAnimator::SetOnGround() {
  if (const auto footing = PointBelow(Owner()->Position(), Ground_)) Owner()->SetPosition(*footing);
}

}  // namespace game
