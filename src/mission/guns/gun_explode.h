#pragma once

#include "engine/scene/scene.h"

namespace game {

class GameController;

/// A launcher's projectile. Its blast hurts every zombie and prop in range alike.
class GunExplode : public engine::Component {
 public:
  engine::Ref<GameController> gameController;
  using Needs = engine::Needs<&GunExplode::gameController>;
  float Dmg = 20;
  float Range = 5;
  engine::Template ExplodeFX;

  /// Lights the fuse.
  void Bang(float time) { Invoke(&GunExplode::Explode, time); }

 private:
  void Explode();
};

/// Flies its object tail first at a steady speed.
class BulletController : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game
