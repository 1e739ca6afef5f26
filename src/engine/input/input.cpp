/*
 * Turns host events into a state that holds still for a whole frame. Touch events, text and the
 * back key only collect in queues until BeginFrame, which updates the touch list first and then
 * derives the pointer from it. An event that its finger cannot take yet stays queued for a later
 * frame. Motion and the touch screen flag skip the queues and can be read at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace engine::input {
namespace {

std::vector<Touch> queued;
bool backQueued = false;
std::string textQueued;

std::vector<Touch> touches;
std::optional<int> pointerFinger;
PointerState pointer;
bool backPressed = false;
std::string typedText;
Motion motion;
bool hasTouchScreen = false;

/// False if the finger has already changed phase in this frame, so that the event has to wait.
bool Take(const Touch& event) {
  const auto touch = std::ranges::find(touches, event.id, &Touch::id);
  // A move or lift of a finger that is not listed is used up without effect.
  if (touch == touches.end()) {
    if (event.phase == TouchPhase::Began) touches.push_back(event);
    return true;
  }
  // Down, move and up queued together take two frames: the first shows Began, and the second
  // merges the move and the lift into Ended.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

  touch->delta += event.position - touch->position;
  touch->position = event.position;
  if (event.phase == TouchPhase::Ended) {
    touch->phase = TouchPhase::Ended;
  } else if (touch->delta != Vec2(0)) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

void UpdateTouches() {
  // Must come before the queue is read, so that a lifted finger's id can begin anew.
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  // The queue is emptied first because refused events go back into it, in their old order.
  for (const Touch& event : std::exchange(queued, {})) {
    if (!Take(event)) queued.push_back(event);
  }
}

void UpdatePointer() {
  pointer = {.position = pointer.position};
  for (const Touch& touch : touches) {
    // Only a finger that begins while no other leads becomes the pointer. One that was already
    // down does not take over when the leader lifts.
    if (!pointerFinger && !touch.fromKey && touch.phase == TouchPhase::Began)
      pointerFinger = touch.id;
    if (touch.id != pointerFinger) continue;
    const bool ended = touch.phase == TouchPhase::Ended;
    pointer = {touch.position, touch.phase == TouchPhase::Began, !ended, ended};
  }
  if (pointer.released) pointerFinger.reset();

  for (const Touch& touch : touches) {
    if (touch.fromKey && touch.phase == TouchPhase::Ended && !pointer.pressed &&
        !pointer.released) {
      pointer.position = touch.position;
      pointer.released = true;
    }
  }
}

}  // namespace

std::span<const Touch> Touches() { return touches; }
const PointerState& Pointer() { return pointer; }
bool BackPressed() { return backPressed; }
bool AnyHeld() { return backPressed || !touches.empty(); }
const std::string& TypedText() { return typedText; }
const Motion& DeviceMotion() { return motion; }
bool HasTouchScreen() { return hasTouchScreen; }

void FingerDown(int id, Vec2 position, bool fromKey) {
  queued.push_back(
      {.id = id, .position = position, .phase = TouchPhase::Began, .fromKey = fromKey});
}

void FingerMove(int id, Vec2 position) {
  queued.push_back({.id = id, .position = position, .phase = TouchPhase::Moved});
}

void FingerUp(int id, Vec2 position) {
  queued.push_back({.id = id, .position = position, .phase = TouchPhase::Ended});
}

void PressBack() { backQueued = true; }
void Type(const std::string& text) { textQueued += text; }
void SetDeviceMotion(const Motion& value) { motion = value; }
void NoteTouchScreen() { hasTouchScreen = true; }

void BeginFrame() {
  UpdateTouches();
  UpdatePointer();
  backPressed = std::exchange(backQueued, false);
  typedText = std::exchange(textQueued, {});
}

}  // namespace engine::input
