#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class Text;
}

namespace game {

/// Holds the fight still and offers silver to a player who cannot pay for a clip.
class BuySilverHUDController : public engine::Component {
 public:
  engine::Ref<engine::Text> SilverAmount;
  engine::Ref<engine::Text> SliverCSCost;
  using Needs =
      engine::Needs<&BuySilverHUDController::SilverAmount, &BuySilverHUDController::SliverCSCost>;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateCSCost();
  void UpdateSilverAmount();

 private:
  void OnPackCredited();
};

/// Closes a panel that held the fight still.
class CloseShop : public engine::Component, public IClickable {
 public:
  engine::Ref<engine::GameObject> Shop;
  using Needs = engine::Needs<&CloseShop::Shop>;

  float Clicked() override;
};

}  // namespace game
