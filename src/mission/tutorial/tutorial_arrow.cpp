/*
 * Two tweens swing the arrow about the place where it was created, each starting the other when it
 * completes, for as long as the arrow lives.
 */
#include "mission/tutorial/tutorial_arrow.h"

#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr float kSwingSeconds = 0.5f;

}  // namespace

void TutorialArrow::OnCreate() {
  // Noted once, and both ends are measured from it, so the swings do not drift. With a distance of
  // 10 the arrow runs between 10 units to either side.
  pos_ = Owner()->Position();
  MoveIn();
}

void TutorialArrow::MoveIn() {
  engine::tween::MoveTo(Owner(), pos_ + direction_ * float(distance),
                        {.time = kSwingSeconds,
                         .ease = engine::Ease::OutQuint,
                         .onComplete = WhileAlive(&TutorialArrow::MoveOut)});
}

void TutorialArrow::MoveOut() {
  engine::tween::MoveTo(Owner(), pos_ - direction_ * float(distance),
                        {.time = kSwingSeconds,
                         .ease = engine::Ease::InQuint,
                         .onComplete = WhileAlive(&TutorialArrow::StartAnim)});
}

}  // namespace game
