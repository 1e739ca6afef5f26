/*
 * Turns a press and release of the pointer into one tap on the interface. The press records
 * whether an overlay lay there and whether time ran; the release checks that record, the locks and
 * the overlay again before a ray looks for an IClickable.
 */
#include "mission/input/clicker.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer_notices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "mission/input/clickable.h"

namespace game {
namespace {

constexpr float kReach = 800;

}  // namespace

void Clicker::Start() {
  // Copied once, so a later change to layerMask has no effect.
  layerMaskVal = layerMask;
  if (!cam) cam = Owner()->Get<engine::Camera>();
}

void Clicker::Update() {
  const auto& pointer = engine::input::Pointer();
  if (pointer.pressed) {
    press_ = {.wasCovered = IsCovered(pointer.position), .timeRan = engine::time::Delta() > 0};
  }
  // Clears the record on release even while locked, so that an old press does not affect the next
  // tap.
  const bool isTap = pointer.released && std::exchange(press_, {}).MayTap();
  if (lockTime != 0 || touchLock) {
    // Counts in game time, so the lock does not run down while time is stopped.
    lockTime = std::max(lockTime - engine::time::Delta(), 0.f);
    return;
  }
  if (isTap && !IsCovered(pointer.position)) Tap(pointer.position);
}

bool Clicker::Press::MayTap() const {
  // Refuses only a press made while time ran and lifted after it stopped; pressing and lifting
  // both during a stop is a tap.
  return !wasCovered && !(timeRan && engine::time::Scale() == 0);
}

bool Clicker::IsCovered(engine::Vec2 point) const {
  // A Clicker that serves the overlay layer itself is not blocked by it.
  if (layerMaskVal & engine::MaskOf(kOverlayLayer)) return false;
  const auto top = engine::ObjectAt(point);
  return top && top->GetLayer() == kOverlayLayer;
}

void Clicker::Tap(engine::Vec2 point) {
  const auto hit = engine::Raycast(cam->ScreenRay(point), kReach, layerMaskVal);
  if (!hit) return;
  const auto clickable = hit->object->Get<IClickable>();
  if (!clickable) return;
  if (ClickAudio) ClickAudio->Play();
  // Added, so that a lock which the tap itself sets is kept.
  lockTime += clickable->Clicked();
}

}  // namespace game
