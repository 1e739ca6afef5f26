#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// A short-lived text that rises, fades and removes itself.
class RisingText : public engine::Component {
 protected:
  void Rise(engine::Vec3 from, engine::Vec3 to);

 private:
  void End();
};

/// Rises from the middle of the screen.
class MoveUpAndFadeOut : public RisingText {
 public:
  void Start() override { MoveUp(); }
  void MoveUp();
};

/// The price of a clip, rising from the ammunition.
class AmmoMoveUp : public RisingText {
 public:
  void Start() override { Ammo(); }
  void Ammo();
};

/// The price of a cool-down, rising from its button.
class OverHeatCostMoveUp : public RisingText {
 public:
  void Start() override { Ammo(); }
  void Ammo();
};

}  // namespace game
