#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Grows its object, which was drawn to fill a 4:3 screen, until it fills this screen's width.
class Scale : public engine::Component {
 public:
  static float ScalelocalScale(float x);

  void Start() override;
};

/// The same, but the object keeps its height.
class ScaleOnlyX : public engine::Component {
 public:
  static float ScalelocalScale(float x) { return Scale::ScalelocalScale(x); }

  void Start() override;
};

}  // namespace game
