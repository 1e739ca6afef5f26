#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Drifts up and to the right, and comes in again from the other corner.
class Cloud : public engine::Component {
 public:
  /// How long one crossing takes.
  float Time = 20;

  void Start() override { MoveTo(); }
  void Update() override;

 private:
  void MoveTo();
  void Reset();
};

}  // namespace game
