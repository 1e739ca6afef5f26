#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "mission/cutscenes/animation.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Blows the rockfall out of the first map's tunnel.
class TunelExplosion : public engine::Component {
 public:
  engine::Ref<engine::GameObject> BigStones, SmallStones;
  engine::Ref<engine::ParticleSystem> Fire, Smoke;
  /// Shakes the outro's camera, which is on its object.
  engine::Ref<engine::Animator> CameraShake;
  using Needs = engine::Needs<&TunelExplosion::CameraShake>;

  void StartOutro() { StartRoutine(&TunelExplosion::TunellExplosion); }

 private:
  engine::Routine TunellExplosion();
};

/// Eases a train to the world's origin.
class TrainIn : public engine::Component, public IAnimation {
 public:
  engine::Ref<engine::GameObject> Train;

  void Play() override;
};

/// Moves its own object in or out when it is told to.
class TrainMoving : public engine::Component {
 public:
  float TrainInTime = 0;
  engine::Vec3 TrainInPosition{0};
  engine::Ease TrainInEaseType = engine::Ease::OutQuad;
  float TrainOutTime = 0;
  engine::Vec3 TrainOutPosition{0};
  engine::Ease TrainOutEaseType = engine::Ease::InQuad;

  void MoveIn();
  void MoveOut();
};

}  // namespace game
