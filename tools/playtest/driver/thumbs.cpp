/*
 * Feeds two simulated fingers to the engine's touch input. Each optional holds a finger's last
 * point while it is down and is empty while it is up, so a finger is never pressed twice or lifted
 * twice. Turn makes one step of a drag per call, and so is meant to be called once a frame.
 */
#include "tools/playtest/driver/thumbs.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "mission/input/mouse_looking.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr int kLeftThumb = 1001;
constexpr int kRightThumb = 1002;
/// In screen widths a second.
constexpr float kFastestDrag = 2.5f;

/// Inside the look zone and clear of every control.
engine::Rect Reach() {
  return {Vec2(0.22f, 0.2f) * engine::screen::Size(), Vec2(0.6f, 0.8f) * engine::screen::Size()};
}

}  // namespace

void Thumbs::Turn(Vec2 degrees) {
  // The first call only puts the thumb down; turning starts with the next.
  if (!left_) {
    left_ = Reach().Centre();
    engine::input::FingerDown(kLeftThumb, *left_);
    return;
  }
  if (engine::time::Delta() == 0) return;
  // On a screen 1000 pixels wide, a frame of 0.02 seconds allows 50 pixels along each axis.
  const float longest = kFastestDrag * float(engine::screen::Width()) * engine::time::Delta();
  const Vec2 to =
      *left_ + glm::clamp(degrees / game::MouseLooking::DegreesPerPixel(), -longest, longest);
  if (Reach().Contains(to)) {
    left_ = to;
    engine::input::FingerMove(kLeftThumb, to);
  } else {
    LiftLeft();
  }
}

void Thumbs::HoldTrigger(Vec2 point) {
  // While the trigger is held, a new point is only recorded. The finger is not moved, but the
  // later lift happens there.
  if (!std::exchange(right_, point)) engine::input::FingerDown(kRightThumb, point);
}

void Thumbs::ReleaseTrigger() {
  if (right_) engine::input::FingerUp(kRightThumb, *right_);
  right_.reset();
}

void Thumbs::LetGo() {
  // The lift is reported at the screen's corner instead of where the thumb lay.
  if (left_) left_ = Vec2(0);
  Lift();
}

void Thumbs::Lift() {
  LiftLeft();
  ReleaseTrigger();
}

void Thumbs::LiftLeft() {
  if (left_) engine::input::FingerUp(kLeftThumb, *left_);
  left_.reset();
}

}  // namespace playtest
