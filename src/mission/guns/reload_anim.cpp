/*
 * Turns the arrows and pulses the object during a reload, with ReloadIn and ReloadOut each
 * starting the other.
 */
#include "mission/guns/reload_anim.h"

#include "mission/display/pulse.h"

namespace game {
namespace {

constexpr float kDegreesPerFrame = -10;
constexpr float kPulseTime = 0.3f;

}  // namespace

void ReloadAnim::Update() {
  if (reload_) Arrows->Rotate({0, 0, kDegreesPerFrame});
}

void ReloadAnim::ReloadIn() {
  if (reload_) PulseTo(*this, 1.7f, kPulseTime, &ReloadAnim::ReloadOut);
}

// Has no check of its own, so a reload that ends mid-pulse still returns the object to its natural
// size.
void ReloadAnim::ReloadOut() { PulseTo(*this, 1, kPulseTime, &ReloadAnim::ReloadIn); }

void ReloadAnim::Show(bool reload) {
  reload_ = reload;
  Ammo->SetActive(reload);
  Arrows->SetActive(reload);
}

}  // namespace game
