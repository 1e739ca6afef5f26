/*
 * Keeps the game's clocks, which move only in Advance, so reads between two calls agree.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine::time {
namespace {

/// After a stall the game slows down rather than jumps.
constexpr float kLongestStep = 1.f / 3;

float delta = 0;
float realDelta = 0;
double now = 0;
double realNow = 0;
int64_t frame = 0;
float scale = 1;
int targetFrameRate = 60;

}  // namespace

float Delta() { return delta; }
float RealDelta() { return realDelta; }
double Now() { return now; }
double RealNow() { return realNow; }
int64_t Frame() { return frame; }
float Scale() { return scale; }
// At 0 game time stands still; it cannot run backwards.
void SetScale(float value) { scale = std::max(value, 0.f); }
int TargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int rate) { targetFrameRate = std::max(rate, 1); }

void Advance(float realSeconds) {
  ++frame;
  realDelta = realSeconds;
  // Capped after scaling: a 1-second frame at scale 1 adds a third of a second to `now` but a
  // whole one to `realNow`.
  delta = std::min(realSeconds * scale, kLongestStep);
  realNow += realDelta;
  now += delta;
}

}  // namespace engine::time
