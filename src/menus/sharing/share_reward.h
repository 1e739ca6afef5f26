#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace game {

/// What a mission's table pays for sharing its result.
struct ShareReward {
  int gold = 0;
  int silver = 0;

  static ShareReward OfMission(int mission, bool boss);
  /// Of the mission that is being played. Only a boss brings gold.
  static ShareReward Current();

  void Credit() const;
};

/// A component that shows a share's reward as two coins with their amounts.
class ShareRewardDisplay : public engine::Component {
 public:
  engine::Ref<engine::Text> GoldAmount, SilverAmount;
  engine::Ref<engine::GameObject> goldIcon, silverIcon;

 protected:
  void Write(const ShareReward& reward);
  /// Hides the gold, and moves the silver to these local positions.
  void ShowSilverAlone(engine::Vec3 icon, engine::Vec3 amount);
};

}  // namespace game
