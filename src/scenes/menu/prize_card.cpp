/*
 * Builds a card whose picture is 30 narrower and 62 shorter than the card, raised by 22 to leave
 * room for the amount underneath.
 */
#include "scenes/menu/prize_card.h"

namespace game::scenes {

PrizeCard AddPrizeCard(kit::Object row, kit::Vec2 size, const engine::Sprite& sprite) {
  const kit::Object card = kit::Card(row, {.size = size});
  return {card,
          kit::Picture(card, {.at = {0, 22}, .size = size - kit::Vec2(30, 62), .sprite = sprite}),
          kit::Number(card, {.at = {0, 28 - size.y / 2}, .size = 40, .width = size.x - 24})};
}

}  // namespace game::scenes
