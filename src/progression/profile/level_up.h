#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

/// The popup with a new level's rewards. PopupController fills it and MenuController pays them.
class LevelUP : public engine::Component {
 public:
  /// How many uses a level's boost comes with.
  static constexpr int kBoostUses = 3;

  engine::Ref<engine::Text> SilverReward;
  engine::Ref<engine::Text> GoldReward;
  engine::Ref<engine::Text> BoostAmount;
  engine::Ref<engine::GameObject> BoostRewardObj;
  /// What the level unlocks: a gun first and then a mercenary or a boost, either of them alone.
  engine::Ref<engine::GameObject> UnlockItems;
  engine::Ref<engine::GameObject> FirstUnlockItems;
  engine::Ref<engine::GameObject> SecondUnlockItems;
  engine::Ref<engine::SpriteRenderer> BoostSptiteplaceHolder;
  engine::Ref<engine::SpriteRenderer> FirstItemUnlockedSprite;
  engine::Ref<engine::SpriteRenderer> SecondItemUnlockedSprite;
  /// Takes the player to what the level has unlocked.
  engine::Action ChcekItButton;

  /// The gun that is announced with `level`, or 0.
  static int GunOfLevel(int level);
  /// The mercenary who comes with `level`, or 0.
  static int MercenaryOfLevel(int level);

  void ChcekIt();
  void Close();
};

class CheckItButton : public engine::Component, public IClickable {
 public:
  engine::Ref<LevelUP> levelUP;
  using Needs = engine::Needs<&CheckItButton::levelUP>;

  float Clicked() override;
};

class CloseLevelUpPopup : public engine::Component, public IClickable {
 public:
  engine::Ref<LevelUP> levelUP;
  using Needs = engine::Needs<&CloseLevelUpPopup::levelUP>;

  float Clicked() override;
};

}  // namespace game
