#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Screens are laid out for 4:3. This moves its object to where it belongs on the real screen,
/// once, and then removes itself.
class UIFloatingElement : public engine::Component {
 public:
  enum class UIFloatSide { Left, Right };
  /// Keeps its distance from its side's edge, or its share of the width.
  enum class UIFloatType { Relative, Proportional };

  static constexpr float kDesignAspect = 1.3333334f;

  UIFloatSide side = UIFloatSide::Left;
  UIFloatType type = UIFloatType::Relative;
  float designLimit = kDesignAspect;

  static engine::Vec3 AdjustPosition(engine::Vec3 position, UIFloatSide side, UIFloatType type);

  void OnCreate() override { AdjustPosition(); }
  void AdjustPosition();
};

}  // namespace game
