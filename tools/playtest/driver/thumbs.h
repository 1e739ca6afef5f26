#pragma once

#include <optional>

#include "engine/core/math.h"

namespace playtest {

/// A player's two thumbs in a fight: the left turns the view and the right holds the trigger.
/// What they are told to do shows in the next frame.
class Thumbs {
 public:
  /// Drags so that the view turns by about `degrees`, to the right and upward. At the edge of its
  /// reach the thumb is lifted and put back in the middle, which costs a few frames.
  void Turn(engine::Vec2 degrees);
  void HoldTrigger(engine::Vec2 point);
  void ReleaseTrigger();
  /// Lifts both, where that cannot count as a tap on a panel that has opened under them.
  void LetGo();
  /// Lifts both where they are, so that the view stays put.
  void Lift();

 private:
  void LiftLeft();

  std::optional<engine::Vec2> left_;
  std::optional<engine::Vec2> right_;
};

}  // namespace playtest
