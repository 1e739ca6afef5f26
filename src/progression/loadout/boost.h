#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "foundation/enums.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A boost that is on offer on the loadout.
struct Boost {
  std::string name;
  game::BoostEnum BoostEnum = game::BoostEnum::NOPE;
  engine::Sprite BoostTexture;
  /// A badge with a text, and the picture. Either may be missing.
  engine::Ref<engine::GameObject> Count;
  engine::Ref<engine::SpriteRenderer> Image;
  int PriceGold = 0;
  int LvToUnlock = 0;

  /// Bought once, where the others are used up.
  bool IsPermanent() const;
  /// Whether the player's level is too low for it. Dims or undims the picture to match.
  bool GetLock() const;
  /// Uses left, or Global::kOwnedForGood. Brings the badge up to date.
  int GetCount() const;
  void AddBoosts(int count) const;
  void BuyInfi() const;
};

/// One of the places for the boosts that go into the next mission.
struct BoostSlot {
  game::BoostEnum BoostEnum = game::BoostEnum::NOPE;
  engine::Ref<engine::SpriteRenderer> BoostTexture;

  void Hold(game::BoostEnum boost, const engine::Sprite& picture);
};

}  // namespace game
