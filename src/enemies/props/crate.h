#pragma once

#include <vector>

#include "enemies/props/fragile_prop.h"
#include "engine/assets/sprite.h"
#include "foundation/enums.h"

namespace game {

class GameController;

/// Gives the player its reward when shot.
class Crate : public FragileProp {
 public:
  engine::Ref<GameController> gameController;
  ItemEnum itemEnum = ItemEnum::CASH;
  int Reward = 0;
  engine::Sprite sprite;
  engine::Template ExplodeFXTemplate;
  engine::Template RewardTextTemplate;

 private:
  void Break() override;
  void AddReward() const;
};

/// Something that a crate may hold.
struct Supply {
  int Amount = 0;
  ItemEnum itemEnum = ItemEnum::CASH;
  engine::Sprite sprite;
  /// A weight, on any scale.
  float probability = 0;
};

/// Puts out a crate in the player's first mission and in every fifth after it.
class CrateController : public engine::Component {
 public:
  engine::Ref<GameController> gameController;
  engine::Template CrateTemplate;
  engine::Ref<engine::GameObject> CratePlaceHolders;
  using Needs = engine::Needs<&CrateController::CrateTemplate, &CrateController::CratePlaceHolders>;
  std::vector<Supply> supplys;

  void Start() override;

 private:
  void SpawnCrates();
  const Supply& RandSupply() const;
};

}  // namespace game
