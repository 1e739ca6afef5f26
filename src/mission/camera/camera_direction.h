#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Camera;
}

namespace game {

struct CameraWithTime {
  engine::Ref<engine::Camera> camera;
  /// Seconds from the start.
  float time = 0;
};

/// Cuts from each camera of a list to the next.
class CameraControllerv2 : public engine::Component {
 public:
  std::vector<game::CameraWithTime> CameraWithTime;

  void Start() override;

 private:
  void SwitchCamera();

  size_t index_ = 0;
};

/// Keeps its object turned toward another.
class CameraLooksAtTarget : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;

  void OnEnable() override { Animate(); }
  /// After tweens, so that it never lags behind what it follows.
  void Animate() override;
};

}  // namespace game
