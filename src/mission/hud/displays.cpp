/*
 * Drives short mission displays through queued fades, moves and pulses, and bends the time scale
 * along a curve.
 */
#include "mission/hud/displays.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "mission/display/pulse.h"

namespace game {
namespace {

using engine::Ease;
namespace tween = engine::tween;

constexpr engine::Vec3 kBannerPlace{0, 0, -14};
constexpr float kPulseScale = 1.7f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

void CountingObj::OnCreate() { tween::FadeTo(Owner(), 0, {.time = 0}); }

void CountingObj::Show() {
  tween::FadeTo(Owner(), 1, {.time = 0.1f, .ease = Ease::InCubic});
  // Starts 0.5 s after the call, so the text stands at full strength from 0.1 s and is gone at 1
  // s.
  tween::FadeTo(Owner(), 0, {.time = 0.5f, .delay = 0.5f, .ease = Ease::InCubic});
}

void ShowMissionComplete::Show() {
  tween::MoveTo(Owner(), kBannerPlace, {.time = 1, .ease = Ease::OutCubic});
}

void IconPulse::StartPulse() {
  pulse_ = true;
  PulseIn();
}

void IconPulse::PulseIn() {
  if (pulse_) PulseTo(*this, kPulseScale, kPulseSeconds, &IconPulse::PulseOut);
}

// Runs even after StopPulse, which is what brings the icon back to size 1 before PulseIn ends the
// cycle.
void IconPulse::PulseOut() { PulseTo(*this, 1, kPulseSeconds, &IconPulse::PulseIn); }

void TimeStopScript::Update() {
  if (!timebool_) return;
  // Real time, because game time would slow down with the very scale that is set here.
  timeinstop_ += engine::time::RealDelta();
  engine::time::SetScale(curve.Evaluate(timeinstop_));
}

}  // namespace game
