#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace playtest {

class Session;

/// Works the menu's screens with a finger. Whatever it cannot reach, it throws about.
class MenuHand {
 public:
  explicit MenuHand(Session& session) : session_(session) {}

  /// Taps the Nth control of a class, once it can be reached.
  void Tap(std::string_view control, size_t index = 0);
  void Tap(engine::Ref<engine::GameObject> control);
  void TapText(std::string_view text);
  /// Drags a list until its row is in view, and taps that.
  void PickRow(std::string_view rowClass, size_t index);
  /// Taps a control that offers something, and accepts the price.
  void Buy(std::string_view control);
  void Back();

  /// Lets a pane slide into place, and closes the popups that have come up unasked.
  void Settle();
  /// Closes the first such popup, if there is one.
  bool DismissPopup();

 private:
  void Drag(engine::Vec2 from, float rise);

  Session& session_;
};

}  // namespace playtest
