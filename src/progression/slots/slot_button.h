#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Opens the slot machine, and wears a badge while a free spin is waiting.
class SlotButton : public engine::Component {
 public:
  static inline engine::Event<> ShowNewIcoAction;

  static bool ShowNewIco();
  static void SetShowNewIco(bool show);
  /// Sets the badge by whether any wheel still has today's free spin.
  static void RefreshNewIco();
};

}  // namespace game
