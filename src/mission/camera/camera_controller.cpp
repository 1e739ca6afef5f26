#include "mission/camera/camera_controller.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace game {

void CameraController::Shot(int ID, float time) {
  const CameraAnim* entry = EntryFor(ID);
  if (!entry) return;
  StopRoutine(shotKick_);
  shotKick_ = StartRoutine(Kick(&entry->ShotAC, entry->Shotvalue, time));
}

void CameraController::Reload(int ID, float time) {
  const CameraAnim* entry = EntryFor(ID);
  if (!entry) return;
  StopRoutine(shotKick_);
  StopRoutine(reloadKick_);
  reloadKick_ = StartRoutine(Kick(&entry->ReloadAC, entry->Reloadvalue, time));
}

const CameraAnim* CameraController::EntryFor(int ID) const {
  return ID >= 1 && ID <= std::ssize(CameraAnimations) ? &CameraAnimations[ID - 1] : nullptr;
}

engine::Routine CameraController::Kick(const engine::Curve* curve, float degrees, float time) {
  for (float elapsed = 0; elapsed < time;) {
    elapsed += engine::time::Delta();
    SetKick(curve->Evaluate(elapsed / time) * degrees);
    co_await engine::NextFrame();
  }
  SetKick(0);
}

void CameraController::SetKick(float degrees) {
  if (const auto camera = Owner()->Get<engine::Camera>())
    camera->fieldOfView = kFieldOfView + degrees;
}

}  // namespace game
