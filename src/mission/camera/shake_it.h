#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Now and then rocks its object about a random axis, dying away each time.
class ShakeIt : public engine::Component {
 public:
  float minTimeToShake = 4;
  float maxTimeToShake = 8;
  /// In degrees.
  float minForce = 2;
  float maxForce = 5;
  float minDuration = 5;
  float maxDuration = 10;
  /// Radians a second.
  float SinFrequency = 3;
  /// The exponent of the damping: the higher, the sooner it calms down.
  float szybkoscchamowania = 2;

  void Start() override;

 private:
  void Rest();
  void StartShake() { StartRoutine(&ShakeIt::Shake); }
  engine::Routine Shake();

  engine::Vec3 rot_{0};
};

}  // namespace game
