#pragma once

#include "menus/badged_button.h"
#include "menus/menu_controller.h"

namespace game {

/// Opens the mercenary pane. Its badge says that a level has brought a new mercenary.
class MercenaryButton : public BadgedButton<MercenaryButton> {
 public:
  static constexpr const char* kBadgeKey = "MercenaryShowNewIco";

  float Clicked() override {
    SetShowNewIco(false);
    menuController->ShowMercenaryPane();
    return 0;
  }
};

}  // namespace game
