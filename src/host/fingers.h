#pragma once

#include <map>

#include "engine/core/math.h"
#include "platform/window.h"

namespace host {

/// Turns the mouse, the keys and real touches into the fingers that the game sees.
class Fingers {
 public:
  /// Events of other kinds are ignored.
  void Take(const platform::WindowEvent& event, engine::Vec2 windowSize);
  /// For when the window will not hear of the releases.
  void LiftAll();

 private:
  void Press(int finger, engine::Vec2 point, bool fromKey);
  void Lift(int finger);

  /// Where each finger that is down is, on the game's screen.
  std::map<int, engine::Vec2> down_;
};

}  // namespace host
