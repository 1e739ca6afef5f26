#pragma once

#include <array>

#include "engine/assets/sprite.h"
#include "foundation/enums.h"
#include "menus/pane.h"

namespace game {

/// The slot machine's pane, which is shown and hidden at once.
class SlotController : public engine::Component, public IPane {
 public:
  /// From the smallest heap to the largest.
  std::array<engine::Sprite, 5> GoldTextures;
  std::array<engine::Sprite, 5> CashTextures;
  /// A grenade, a medkit and the boosts in their order.
  std::array<engine::Sprite, 10> ItemsTextures;

  float Show() override;
  /// Wheels that are still rolling stop and pay.
  float Hide() override;

  const engine::Sprite& GetSpriteByEnum(ItemEnum kind, int amount) const;
};

}  // namespace game
