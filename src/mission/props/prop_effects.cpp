/*
 * Runs small effects on props, waiting through Invoke or counting the frame delta in Update where
 * time is involved.
 */
#include "mission/props/prop_effects.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/dissolve.h"

namespace game {
namespace {

constexpr float kLowestPower = -0.5f;

}  // namespace

void MoveObjectToPosition::Start() {
  if (PlayOnStart) ForceStart();
}

void MoveObjectToPosition::Move() {
  ObjectToMove->SetPosition(StartPosition->Position());
  engine::tween::MoveTo(ObjectToMove, EndPosition->Position(), {.time = time, .ease = EaseType});
  // The wait is counted from the start of the move, so it has to include the move itself: with 3
  // and 1 the next run snaps back to the start marker after 4 seconds.
  if (IsLoop) Invoke(&MoveObjectToPosition::Move, time + timeBetweenLoop);
}

void DelayAnim::DelayedPlay() { Owner()->Get<engine::Animator>()->PlayDefault(); }

void DestroyAfterTime::Update() {
  time -= engine::time::Delta();
  if (time <= 0) engine::Destroy(Owner());
}

void DissolveOnSceneLoad::Update() {
  if (!dissolve_) return;
  sliceAmount -= engine::time::Delta() * dissolveSpeed;
  const float power = DissolvePower(sliceAmount);
  Owner()->Get<engine::ModelRenderer>()->material.SetFloat("_DissolvePower", power);
  // Tested after the material is set, so the first power under -0.5 is still drawn before the
  // updates stop.
  dissolve_ = power >= kLowestPower;
}

void ChangeAnimation::Start() {
  if (!anim) return;
  anim = Owner()->Get<engine::Animator>();
  anim->Play(name);
}

void TurnON::Start() {
  Owner()->SetActive(false);
  Invoke(&TurnON::TurnOn, Time);
}

void Wiggle::Start() {
  startpos = Owner()->Position();
  startrot = Owner()->Euler();
  engine::Random& dice = engine::Dice();
  time_ = dice.Range(Mintime, MaxTime);
  target_ = {dice.Range(-1.f, 1.f), dice.Range(-1.f, 1.f), 0};
}

void Wiggle::Update() {
  temptime_ += engine::time::Delta();
  if (temptime_ > time_) return;
  // One whole sine period fits into time_, so the steps lead outward in the first half and back in
  // the second. With a time_ of 2 the object is farthest after 1 second.
  const float sintime = 2 * engine::kPi / time_;
  Owner()->SetPosition(Owner()->Position() + target_ * forcepos * std::sin(temptime_ * sintime));
}

}  // namespace game
