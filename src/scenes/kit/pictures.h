#pragma once

#include "engine/widgets/sprite_renderer.h"
#include "scenes/kit/space.h"

namespace game::kit {

struct PictureOptions {
  Vec2 at{0};
  /// The room that it is fitted into, whatever sprite it shows later; zero for the natural size.
  Vec2 size{0};
  engine::Sprite sprite;
  Color color = engine::kWhite;
  /// Anticlockwise, in degrees.
  float tilt = 0;
  float z = 0;
};

/// On an object of its own, which is its `Owner()`.
Ref<engine::SpriteRenderer> Picture(Object parent, const PictureOptions& options);
/// Fills `size` whatever the sprite's shape; with no sprite, in plain colour.
Ref<engine::SpriteRenderer> Stretched(Object parent, const PictureOptions& options);

enum class Coin { None, Silver, Gold };

engine::Sprite CoinSprite(Coin coin);
/// From 1, a few coins, to 5, a chest of them.
engine::Sprite PileSprite(Coin coin, int size);
/// By BoostEnum's value: 0 is the empty slot and 9 the locked one.
engine::Sprite BoostSprite(int boost);
/// By the achievement's id, from 1 to 33.
engine::Sprite AchievementSprite(int id);

}  // namespace game::kit
