/*
 * Declares the controller that shows one of three achievement lists, and the tab button that tells
 * it which. The controller also holds the pictures and the reward sound that the lists' rows use.
 */
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "foundation/enums.h"
#include "mission/input/clickable.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The profile's second tab: three lists of achievements, of which it shows one.
class AchievementsController : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;
  using Sprites = std::vector<engine::Sprite>;

  // Each list goes with the button of the same name in the next line.
  Object Kills, Weapons, Boosts;
  Object KillsButton, WeaponsButton, BoostsButton;
  /// In the order of the lists' rows.
  Sprites AchievementsSpritesKills, AchievementsSpritesWeapons, AchievementsSpritesBoosts;
  // The tab that is open at first, as OnCreate shows whatever is set here.
  AchievementsEnum achievementsEnumFocus = AchievementsEnum::KILLS;
  engine::Ref<engine::AudioSource> RewardSound;

  // The reference is to the controller's own list, not a copy.
  const Sprites& SpritesOf(AchievementsEnum kind) const;

  void OnCreate() override { UpdateAchievements(); }
  void SetAchievementsEnum(AchievementsEnum kind);
  void UpdateAchievements();
};

class AchievementsEnumButton : public engine::Component, public IClickable {
 public:
  engine::Ref<AchievementsController> achievementsController;
  using Needs = engine::Needs<&AchievementsEnumButton::achievementsController>;
  // The tab that a click on this button opens.
  AchievementsEnum achievementsEnum = AchievementsEnum::KILLS;

  float Clicked() override;
};

}  // namespace game
