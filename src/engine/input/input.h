#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"

/// What the player does, as it stands for the whole of one frame.
namespace engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  /// In screen pixels.
  Vec2 position{0};
  /// Since the previous frame.
  Vec2 delta{0};
  TouchPhase phase = TouchPhase::Began;
  /// A key standing in for a finger on its control.
  bool fromKey = false;
};

/// Oldest first. A lifted finger is listed once more, as Ended.
std::span<const Touch> Touches();

/// The first finger. A key's finger only ever counts as a release, in the frame it is lifted.
struct PointerState {
  /// Where it is, or was last.
  Vec2 position{0};
  bool pressed = false;
  bool held = false;
  bool released = false;
};
const PointerState& Pointer();

/// The back key went down in this frame.
bool BackPressed();
/// A finger is down or the back key was pressed.
bool AnyHeld();

/// UTF-8 typed in this frame, with '\b' for backspace and '\n' for return.
const std::string& TypedText();

/// The device's motion sensors, in units of gravity.
struct Motion {
  bool hasGyroscope = false;
  bool hasAccelerometer = false;
  Vec3 gravity{0};
  Vec3 userAcceleration{0};

  Vec3 Acceleration() const { return gravity + userAcceleration; }
};
const Motion& DeviceMotion();

/// Whether the player has ever touched a real touch screen in this run.
bool HasTouchScreen();

// The host feeds these in, and they show from the next frame. A finger changes phase at most once
// a frame, so even the quickest tap is seen going down and coming up.
void FingerDown(int id, Vec2 position, bool fromKey = false);
void FingerMove(int id, Vec2 position);
void FingerUp(int id, Vec2 position);
void PressBack();
void Type(const std::string& text);
void SetDeviceMotion(const Motion& motion);
void NoteTouchScreen();

/// For the frame loop.
void BeginFrame();

}  // namespace engine::input
