#pragma once

#include "menus/badged_button.h"

namespace engine {
class Text;
}

namespace game {

class DrumController;
class PopupController;
class UpperBarcontroller;

/// Opens the slot machine, and wears a badge while a free spin is waiting.
class SlotButton : public BadgedButton<SlotButton> {
 public:
  static constexpr const char* kBadgeKey = "SlotShowNewIco";

  /// Sets the badge by whether any wheel still has today's free spin.
  static void RefreshNewIco();

  float Clicked() override;
};

/// Spins one wheel for gold.
class SpinButton : public engine::Component, public IClickable {
 public:
  engine::Ref<DrumController> drumController;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  engine::Ref<PopupController> popupController;
  int Gold = 0;
  engine::Ref<engine::Text> Price;
  using Needs = engine::Needs<&SpinButton::upperBarcontroller, &SpinButton::popupController,
                              &SpinButton::Price>;

  void OnCreate() override;
  float Clicked() override;
};

/// Spins one wheel for nothing, once a day. It does not wait for the tap lock, so all three wheels
/// can be set rolling together.
class FreeSpinButton : public engine::Component {
 public:
  engine::Ref<DrumController> drumController;
  /// Takes the button's place for the rest of the day.
  engine::Ref<engine::GameObject> Spent;
  using Needs = engine::Needs<&FreeSpinButton::Spent>;

  /// Shows or hides the button by whether today's spin is still there.
  void Refresh();
  /// Returns the seconds for which taps should be ignored.
  float Clicked();
  void OnReleaseOver() override;
};

}  // namespace game
