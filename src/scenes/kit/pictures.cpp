/*
 * Creates picture objects and turns game values into sprite names. Picture fits a sprite into its
 * room with its shape kept, and Stretched takes that result and undoes the fitting.
 */
#include "scenes/kit/pictures.h"

#include <array>

#include <fmt/format.h>

namespace game::kit {

Ref<engine::SpriteRenderer> Picture(Object parent, const PictureOptions& options) {
  Object object = Group(parent, "Picture", options.at, options.z);
  object->SetLocalEuler({0, 0, options.tilt});
  auto picture = object->Add<engine::SpriteRenderer>(options.sprite, options.size);
  picture->color = options.color;
  picture->keepAspect = true;
  return picture;
}

Ref<engine::SpriteRenderer> Stretched(Object parent, const PictureOptions& options) {
  auto picture = Picture(parent, options);
  picture->keepAspect = false;
  picture->solid = options.sprite.empty();
  return picture;
}

engine::Sprite CoinSprite(Coin coin) {
  if (coin == Coin::None) return {};
  return coin == Coin::Gold ? "kit/coin_gold" : "kit/coin_silver";
}

// Any coin but Gold, None included, gives the silver pile. Gold and 3 make "kit/pile_gold_3".
engine::Sprite PileSprite(Coin coin, int size) {
  return fmt::format("kit/pile_{}_{}", coin == Coin::Gold ? "gold" : "silver", size);
}

engine::Sprite BoostSprite(int boost) {
  // The place in the list is the boost's value, so the order must follow BoostEnum: 2 gives
  // "kit/boost_no_reload". A value outside 0 to 9 makes `at` throw.
  static constexpr std::array kNames = {
      "empty",        "infinite_bullets", "no_reload",         "armor_piercing", "power_up",
      "fire_rate_up", "double_cash",      "double_experience", "double_fatal",   "locked"};
  return fmt::format("kit/boost_{}", kNames.at(boost));
}

engine::Sprite AchievementSprite(int id) { return fmt::format("kit/achievement_{}", id); }

}  // namespace game::kit
