#pragma once

#include "scenes/kit/kit.h"

namespace game {
class ShopController;
}

namespace game::scenes {

/// Stamps `control` for a moment, to the sound of coins, when a tap on it has credited a pack.
void AddReceipt(kit::Object control, kit::Vec2 at);

/// The offer of this mission beside two packs of silver: a shelf 780 by 300.
void AddBattleOffers(kit::Object sheet, kit::Vec2 at);

/// The panel of the first-purchase bonus, put away.
kit::Object AddBonusPanel(kit::Ref<ShopController> shop);

void AddSpecialOffer(kit::Object parent, kit::Vec2 at);

}  // namespace game::scenes
