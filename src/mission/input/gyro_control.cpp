#include "mission/input/gyro_control.h"

#include "engine/input/input.h"
#include "foundation/creation_helper.h"

namespace game {
namespace {

using engine::input::DeviceMotion;

/// The sideways pull, in units of gravity, that counts as fully tilted.
constexpr float kFullTilt = 0.8f;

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
  if (deviceHasGyro_) {
    gyro = &DeviceMotion();
    return;
  }
  deviceHasAccel_ = DeviceMotion().hasAccelerometer;
  if (deviceHasAccel_)
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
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
    if (gyro->gravity != engine::Vec3(0)) knowsGravity = true;
    const float pull = knowsGravity ? gyro->gravity.x : gyro->userAcceleration.x;
    currentInput = std::clamp(pull, -kFullTilt, kFullTilt) / kFullTilt;
    co_await engine::NextFrame();
  }
}

engine::Routine GyroControl::ReadAccelerometer() {
  filteredAccelValue = DeviceMotion().Acceleration();
  for (;;) {
    // With a factor above 1 this takes the new reading as it is.
    filteredAccelValue =
        engine::Lerp(filteredAccelValue, DeviceMotion().Acceleration(), lowPassFilterFactor);
    currentInput = std::clamp(filteredAccelValue.x, -1.f, 1.f);
    co_await engine::NextFrame();
  }
}

}  // namespace game
