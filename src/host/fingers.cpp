/*
 * Keeps one map of the fingers that are down, and lets it decide what the game hears. Mouse, touch
 * and key events all end in Press or Lift, which report a finger when its entry is added or
 * removed, so each press is matched by one release.
 */
#include "host/fingers.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/key_control.h"

namespace host {
namespace {

using engine::Vec2;
using platform::WindowEvent;
namespace input = engine::input;

/// Undoes the letterboxing.
Vec2 ToScreen(Vec2 point, Vec2 windowSize) {
  // For a 1280x720 screen in a 1600x720 window the scale is 1, with bars 160 wide at the sides, so
  // x 160 becomes 0.
  const Vec2 screen = engine::screen::Size();
  const float scale = std::min(windowSize.x / screen.x, windowSize.y / screen.y);
  return (point - windowSize / 2.f) / scale + screen / 2.f;
}

/// Negative, to keep clear of the mouse and of real fingers.
int FingerOf(char key) { return -key; }

}  // namespace

void Fingers::Take(const WindowEvent& event, Vec2 windowSize) {
  const Vec2 point = ToScreen(event.point, windowSize);
  switch (event.kind) {
    case WindowEvent::Kind::FingerDown:
      if (event.finger != WindowEvent::kMouse) input::NoteTouchScreen();
      return Press(event.finger, point, /*fromKey=*/false);
    case WindowEvent::Kind::FingerMove:
      // A mouse that moves with no button held has no entry, and its moves are dropped.
      if (down_.contains(event.finger))
        input::FingerMove(event.finger, down_[event.finger] = point);
      return;
    case WindowEvent::Kind::FingerUp:
      return Lift(event.finger);
    case WindowEvent::Kind::KeyDown:
      // A key without a point presses nothing, and its release later finds no entry to lift.
      if (const auto control = engine::KeyControl::PointOf(event.key)) {
        Press(FingerOf(event.key), *control, /*fromKey=*/true);
      }
      return;
    case WindowEvent::Kind::KeyUp:
      return Lift(FingerOf(event.key));
    default:
      return;
  }
}

void Fingers::LiftAll() {
  while (!down_.empty()) Lift(down_.begin()->first);
}

void Fingers::Press(int finger, Vec2 point, bool fromKey) {
  // A held key may repeat its press; the entry already exists, so the repeat is ignored.
  if (down_.try_emplace(finger, point).second) input::FingerDown(finger, point, fromKey);
}

void Fingers::Lift(int finger) {
  if (const auto lifted = down_.extract(finger)) input::FingerUp(finger, lifted.mapped());
}

}  // namespace host
