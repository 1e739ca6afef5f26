#include "mission/input/gyro_control.h"

#include "engine/input/input.h"
#include "foundation/creation_helper.h"

namespace game {
namespace {

using engine::input::DeviceMotion;

/// The sideways pull, in units of gravity, that counts as fully tilted.
constexpr float kFullTilt = 0.8f;
constexpr float kAccelerometerUpdateInterval = 1.f / 60;
constexpr float kLowPassKernelWidthInSeconds = 0.015f;
constexpr float kLowPassFilterFactor = kAccelerometerUpdateInterval / kLowPassKernelWidthInSeconds;

}  // namespace

engine::Ref<GyroControl> GyroControl::Instance() {
  if (!instance_) {
    instance_ = CreationHelper::SpawnScriptInstance<GyroControl>();
    instance_->Init();
    instance_->StartGyro();
  }
  return instance_;
}

void GyroControl::Init() {
  deviceHasGyro_ = DeviceMotion().hasGyroscope;
  deviceHasAccel_ = DeviceMotion().hasAccelerometer;
}

void GyroControl::StartGyro() {
  if (deviceHasGyro_) {
    RestartRoutine(&GyroControl::ReadGyroscope);
  } else if (deviceHasAccel_) {
    RestartRoutine(&GyroControl::ReadAccelerometer);
  }
}

engine::Routine GyroControl::ReadGyroscope() {
  // Some devices take a while to work out where down is.
  bool knowsGravity = false;
  for (;;) {
    const auto& motion = DeviceMotion();
    if (motion.gravity != engine::Vec3(0)) knowsGravity = true;
    const float pull = knowsGravity ? motion.gravity.x : motion.userAcceleration.x;
    currentInput = std::clamp(pull, -kFullTilt, kFullTilt) / kFullTilt;
    co_await engine::NextFrame();
  }
}

engine::Routine GyroControl::ReadAccelerometer() {
  engine::Vec3 filtered = DeviceMotion().Acceleration();
  for (;;) {
    filtered = engine::Lerp(filtered, DeviceMotion().Acceleration(), kLowPassFilterFactor);
    currentInput = std::clamp(filtered.x, -1.f, 1.f);
    co_await engine::NextFrame();
  }
}

}  // namespace game
