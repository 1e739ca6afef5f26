#pragma once

#include "scenes/kit/kit.h"

namespace game::scenes {

/// Something that the player is given: its picture over its amount.
struct PrizeCard {
  kit::Object card;
  kit::Ref<engine::SpriteRenderer> picture;
  kit::Label amount;
};

PrizeCard AddPrizeCard(kit::Object row, kit::Vec2 size, const engine::Sprite& sprite);

}  // namespace game::scenes
