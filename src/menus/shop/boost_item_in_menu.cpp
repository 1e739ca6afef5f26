/*
 * Shows the picture of a boost, where enum value 1 takes sprites[0]; values without a sprite leave
 * the icon as it was.
 */
#include "menus/shop/boost_item_in_menu.h"

#include "engine/widgets/sprite_renderer.h"

namespace game {

void BoostItemInMenu::Init() {
  const int index = int(BoostEnum) - 1;
  if (index >= 0 && index < std::ssize(sprites)) boost->sprite = sprites[index];
}

}  // namespace game
