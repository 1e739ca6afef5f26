#pragma once

#include <functional>

#include "engine/core/math.h"

/// Steps the engine's real frames, sixty to the second.
namespace support {

inline constexpr float kFrameTime = 1.f / 60;

void RunFrames(int count = 1);
void RunSeconds(float seconds);
/// False if `condition` still does not hold after `seconds`.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

/// Presses and lifts a finger at a screen point, a frame each.
void Tap(engine::Vec2 point);

}  // namespace support
