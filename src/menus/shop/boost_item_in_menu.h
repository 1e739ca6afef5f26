#pragma once

#include <array>

#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "foundation/enums.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The icon of a boost that is in effect.
class BoostItemInMenu : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> boost;
  using Needs = engine::Needs<&BoostItemInMenu::boost>;
  game::BoostEnum BoostEnum = game::BoostEnum::NOPE;
  /// From INFINITE_BULLETS to DOUBLE_FATAL.
  std::array<engine::Sprite, 8> sprites;

  void Init();
};

}  // namespace game
