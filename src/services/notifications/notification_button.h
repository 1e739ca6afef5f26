/*
 * An options switch that reads and writes the game's reminder setting through Global's two
 * functions.
 */
#pragma once

#include "foundation/global.h"
#include "menus/options/option_buttons.h"

namespace game {

class NotificationButton : public OptionSwitch {
 public:
  NotificationButton()
      : OptionSwitch(
            {Global::Notyfication, Global::SetNotyfication, "Reminders ON", "Reminders OFF"}) {}
};

}  // namespace game
