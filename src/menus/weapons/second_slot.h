#pragma once

#include "engine/core/event.h"

namespace game {
class PopupController;
}

/// The slot for a second gun, which both the weapons pane and the loadout sell.
namespace game::SecondSlot {

inline constexpr int kGoldPrice = 25;

/// `buy` runs if the player confirms.
void Offer(PopupController& popups, engine::Action buy);
void Buy();

}  // namespace game::SecondSlot
