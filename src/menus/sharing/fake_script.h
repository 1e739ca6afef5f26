#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace game {

/// Rebuilds a result screen from the stored result, for a player who comes back from sharing it.
class FakeScript : public engine::Component {
 public:
  /// The backdrops of a win and of a loss.
  engine::Ref<engine::GameObject> BlueFade, RedFade;
  engine::Ref<engine::GameObject> REWARD;
  using Needs = engine::Needs<&FakeScript::REWARD>;
  engine::Ref<engine::Text> RewardSilverCoins, RewardGoldCoins;
  engine::Ref<engine::Text> Kills, Headshots, CriticalHits;
  engine::Ref<engine::Text> Lv, Exp, Armor;
  engine::Ref<engine::GameObject> HpBar, LvlBar, ArmorBar;
  /// The medals start transparent.
  engine::Ref<engine::GameObject> Rank2, Rank3, Rank4, Rank5;

  void Start() override;

 private:
  void ShowVerdict();
  void ShowFigures();
};

}  // namespace game
