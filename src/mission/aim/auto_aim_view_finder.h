#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BossController;
class EnemyController;
class GameController;

/// The crosshair of a gun that aims by itself. It glides to a boss who can be hurt, or else to the
/// nearest zombie, or else to the nearest prop, and stays with it until it is gone.
class AutoAimViewFinder : public engine::Component {
 public:
  static inline bool locked = false;

  engine::Ref<GameController> gameController;
  engine::Ref<engine::Camera> cameraPersp;
  engine::Ref<engine::Camera> cameraOrt;
  using Needs = engine::Needs<&AutoAimViewFinder::gameController, &AutoAimViewFinder::cameraPersp,
                              &AutoAimViewFinder::cameraOrt>;
  std::vector<engine::Ref<engine::SpriteRenderer>> ViewFinders;
  engine::Ref<BossController> targetboss;
  /// HUD units a frame.
  float speed = 7;
  /// Where the gun fires, in screen pixels.
  engine::Vec2 ViewFinderOnPerspCam{0};

  void OnEnable() override { AimAtCross(); }
  void Update() override;

 private:
  engine::Ref<EnemyController> FindTarget() const;
  engine::Ref<engine::GameObject> FindObjects() const;
  void AutoAim(const engine::GameObject& target);
  void AimAtCross();
  void ColorViewFinder();

  engine::Ref<EnemyController> target_;
  engine::Ref<engine::GameObject> targetObj_;
  float timeToFind_ = kZombieSearchInterval;
  float timeToFindObj_ = kPropSearchInterval;

  static constexpr float kZombieSearchInterval = 0.5f;
  static constexpr float kPropSearchInterval = 0.2f;
};

/// Chooses between the two crosshairs while such a gun is in hand.
class SwitchAutoAim : public engine::Component, public IClickable {
 public:
  engine::Ref<GameController> gameController;
  using Needs = engine::Needs<&SwitchAutoAim::gameController>;
  bool AutoAimIsOn = true;

  void Start() override { UpdateAutoAim(); }
  float Clicked() override;

 private:
  void UpdateAutoAim();
};

}  // namespace game
