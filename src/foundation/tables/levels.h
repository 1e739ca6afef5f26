#pragma once

#include "engine/assets/sprite.h"
#include "foundation/enums.h"

namespace game {

/// The reward for reaching one player level, and the pictures of its popup.
struct Levels {
  int Gold = 2;
  int Silver = 500;
  engine::Sprite BoostSprite;
  BoostEnum boostEnum = BoostEnum::NOPE;
  /// How many of the boost. The reward always gives the same number of uses, so nothing reads it.
  int BoostAmount = 0;
  engine::Sprite FirstSprite;
  engine::Sprite SecondSprite;
};

}  // namespace game
