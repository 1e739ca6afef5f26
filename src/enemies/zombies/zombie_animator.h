#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

/// A zombie that is only scenery: it stays on the ground, faces the player and walks on the spot.
class ZombieAnimator : public engine::Component {
 public:
  std::string walkanim = "SlowWalk";

  void Start() override;
  void Update() override;

 private:
  void SetOnGround();

  engine::Ref<engine::GameObject> target_;
  engine::Ref<engine::Collider> Ground_;
  engine::Ref<engine::Animator> anim_;
};

}  // namespace game
