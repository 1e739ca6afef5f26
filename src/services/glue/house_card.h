#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace game {

/// Puts the stand-in network's ad on the screen for as long as the network says that one shows.
/// Meanwhile the back key is the ad's.
class HouseCard : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;

  Object screen;
  /// They take turns.
  std::vector<Object> posters;
  /// Only on a rewarded ad. The fill's x scale is the share that has been watched.
  Object rewardStrip, rewardFill;
  engine::Ref<engine::Text> rewardText;
  using Needs = engine::Needs<&HouseCard::rewardText>;

  void OnCreate() override;
  void Update() override;

 private:
  void SetShown(bool shown);
  void ShowReward(double secondsLeft);

  bool backWasActive_ = true;
};

/// The card's close control.
class CloseAd : public engine::Component {
 public:
  void OnReleaseOver() override;
};

}  // namespace game
