#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/game_object.h"

namespace engine {
class Animator;
}

namespace game {

/// A zombie's hop on its own, for an object that needs nothing else of a zombie.
class JumperPrototype : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  /// The height of a hop, over 0 to 1 of its flight.
  engine::Curve loop;
  /// Hops left. Together they bring it up to the player.
  int JumpToTarget = 3;

  void Start() override;
  void Jump();

 private:
  engine::Routine JumpAnim();
  engine::Routine JumpPos();

  float DistanceToJump_ = 0;
  bool JumpIsLocked_ = false;
};

}  // namespace game
