/*
 * Turns seconds into whole frames of fixed length and steps the engine by them, so game time does
 * not depend on the machine's speed.
 */
#include "tests/support/frames.h"

#include <cmath>

#include "engine/frame.h"
#include "engine/input/input.h"

namespace support {
namespace {

int FramesIn(float seconds) { return int(std::lround(seconds / kFrameTime)); }

}  // namespace

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine::StepFrame(kFrameTime);
}

void RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

bool RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first frame and again after the last.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}

void Tap(engine::Vec2 point) {
  engine::input::FingerDown(0, point);
  RunFrames();
  engine::input::FingerUp(0, point);
  RunFrames();
}

}  // namespace support
