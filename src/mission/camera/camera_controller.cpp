/*
 * Plays a shot or a reload as a brief change of the camera's field of view. Shot and Reload leave
 * the gun and the duration in shared fields, then start a routine that ends in Kick, which reads
 * those fields anew each frame.
 */
#include "mission/camera/camera_controller.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace game {

void CameraController::Shot(int ID, float time) {
  _Time = time;
  focusID = ID - 1;
  StopRoutine(shotKick_);
  shotKick_ = StartRoutine(ShotCorutine());
}

void CameraController::Reload(int ID, float time) {
  _Time = time;
  focusID = ID - 1;
  StopRoutine(shotKick_);
  StopRoutine(reloadKick_);
  reloadKick_ = StartRoutine(ReloadCorutine());
}

const CameraAnim* CameraController::Focused() const {
  // An ID of 0 gives an index of -1 and so no entry, which ends Kick before its first step.
  return focusID >= 0 && focusID < std::ssize(CameraAnimations) ? &CameraAnimations[focusID]
                                                                : nullptr;
}

engine::Routine CameraController::ShotCorutine() {
  return Kick(&CameraAnim::ShotAC, &CameraAnim::Shotvalue);
}

engine::Routine CameraController::ReloadCorutine() {
  return Kick(&CameraAnim::ReloadAC, &CameraAnim::Reloadvalue);
}

engine::Routine CameraController::Kick(engine::Curve CameraAnim::*curve, float CameraAnim::*value) {
  // With a time of 0 the loop is skipped, so nothing is divided by it.
  for (float elapsed = 0; Focused() && elapsed < _Time;) {
    elapsed += engine::time::Delta();
    SetKick((Focused()->*curve).Evaluate(elapsed / _Time) * (Focused()->*value));
    co_await engine::NextFrame();
  }
  SetKick(0);
}

void CameraController::SetKick(float degrees) {
  // Sets the view from the fixed base rather than adding to it, so kicks cannot pile up: 2 degrees
  // gives 37.
  if (const auto camera = Owner()->Get<engine::Camera>())
    camera->fieldOfView = kFieldOfView + degrees;
}

}  // namespace game
