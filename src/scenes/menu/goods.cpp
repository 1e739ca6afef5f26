/*
 * Turns the ids of boosts, guns and mercenaries into sprites.
 */
#include "scenes/menu/goods.h"

#include <fmt/format.h>

#include "foundation/tables/gun_data.h"
#include "scenes/kit/pictures.h"

namespace game::scenes {

engine::Sprite BoostSprite(BoostEnum boost) { return kit::BoostSprite(int(boost)); }

engine::Sprite GunSprite(int gun) { return fmt::format("pictures/gun_{}", gun); }

std::vector<engine::Sprite> GunSprites() {
  std::vector<engine::Sprite> sprites;
  // The count itself is included, as guns start at 1; gun 1 lands at index 0 and gun n at n - 1.
  for (int gun = 1; gun <= GunData::GetGunCount(); ++gun) sprites.push_back(GunSprite(gun));
  return sprites;
}

engine::Sprite MercenarySprite(int id) { return fmt::format("pictures/portrait_mercenary_{}", id); }

}  // namespace game::scenes
