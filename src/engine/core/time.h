#pragma once

#include <cstdint>

/// The frame's clock. Game time follows the time scale; real time does not.
namespace engine::time {

inline constexpr float kFixedStep = 0.02f;

/// Game seconds since the previous frame.
float Delta();
float RealDelta();
/// Game seconds since the start.
double Now();
double RealNow();
int64_t Frame();

float Scale();
/// Takes effect from the next frame's Delta.
void SetScale(float scale);

/// The frames a second that the game asks the host for.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Whether `now` has come to `moment`, forgiving what a sum of frame times loses to rounding.
inline bool HasReached(double now, double moment) { return now >= moment - 1e-5; }

/// Begins the next frame. Only the frame loop calls this.
void Advance(float realSeconds);

}  // namespace engine::time
