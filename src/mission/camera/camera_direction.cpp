/*
 * Runs timed camera cuts, and turns an object to face its target. Each cut takes the next camera
 * by index, so the times should rise in list order.
 */
#include "mission/camera/camera_direction.h"

#include "engine/render/camera.h"

namespace game {

void CameraControllerv2::Start() {
  for (const auto& [camera, time] : CameraWithTime) {
    camera->Owner()->SetActive(false);
    Invoke(&CameraControllerv2::SwitchCamera, time);
  }
}

void CameraControllerv2::SwitchCamera() {
  if (index_ > 0) CameraWithTime[index_ - 1].camera->Owner()->SetActive(false);
  CameraWithTime[index_++].camera->Owner()->SetActive(true);
}

void CameraLooksAtTarget::Animate() {
  // From the target's own position there is no direction to look in.
  if (target && target->Position() != Owner()->Position()) Owner()->LookAt(target->Position());
}

}  // namespace game
