#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace game {

/// Brings a dropped box down: in free fall, then under its parachute, and the last stretch without.
/// The box is removed once it has rested for a while.
class ParachuteController : public engine::Component {
 public:
  float TimeOnGround = 5;
  engine::Ref<engine::GameObject> Parachute;
  using Needs = engine::Needs<&ParachuteController::Parachute>;
  engine::Ref<engine::Animator> AnimParachute;
  engine::Ref<engine::Animator> AnimBox;

  void Start() override;
  void Update() override;

 private:
  void SetOpen(bool open);

  engine::Ref<engine::Body> rig_;
  engine::Vec3 PointOnGround_{0};
  bool open_ = false;
};

/// Starts a box with its parachute packed away.
class BoxController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Patachute;
  using Needs = engine::Needs<&BoxController::Patachute>;

  void Start() override { Patachute->SetLocalScale(engine::Vec3(0)); }
};

}  // namespace game
