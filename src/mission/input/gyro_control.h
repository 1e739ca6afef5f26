#pragma once

#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace game {

/// Reads how far the device is tilted to the side, from whichever sensor it has.
class GyroControl : public engine::Component {
 public:
  /// From -1 to 1; 0 on a device without sensors.
  float currentInput = 0;
  /// The device's gyroscope, when it has one.
  const engine::input::Motion* gyro = nullptr;

  /// Made and started on first use. It ends with its scene.
  static engine::Ref<GyroControl> Instance();

  void StartGyro();
  void StopGyro() { StopAllRoutines(); }

 private:
  void Init();
  engine::Routine ReadGyroscope();
  engine::Routine ReadAccelerometer();

  static inline engine::Ref<GyroControl> instance_;
  bool deviceHasGyro_ = false;
  bool deviceHasAccel_ = false;
  /// The accelerometer's readings are smoothed over a short window.
  float accelerometerUpdateInterval = 1.f / 60;
  float lowPassKernelWidthInSeconds = 0.015f;
  float lowPassFilterFactor = 0;
  engine::Vec3 filteredAccelValue{0};
};

}  // namespace game
