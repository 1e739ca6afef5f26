#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// Makes its object fall until it comes to rest on a collider that is not its own.
class Body : public Component {
 public:
  Vec3 velocity{0};
  /// The share of its speed that it loses in a second.
  float drag = 0;
  bool useGravity = true;
  /// How far the object's origin stays above what it lands on.
  float restHeight = 0;

  bool IsResting() const { return resting_; }

  void FixedStep() override;

 private:
  bool resting_ = false;
};

}  // namespace engine
