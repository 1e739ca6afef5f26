#pragma once

#include <array>

#include "foundation/enums.h"
#include "foundation/global.h"
#include "menus/shop/shop_controller.h"
#include "mission/input/clickable.h"

namespace game {

/// What comes, once, on top of a player's first pack.
namespace first_purchase {

inline constexpr std::array kBoosts = {BoostEnum::DOUBLE_FATAL, BoostEnum::FIRE_RATE_UP,
                                       BoostEnum::POWER_UP, BoostEnum::DOUBLE_CASH,
                                       BoostEnum::DOUBLE_EXPERIENCE};
/// Of each.
inline constexpr int kBoostUses = 3;
inline constexpr int kGrenades = 5;
inline constexpr int kMedkits = 5;
inline constexpr int kSilver = 10000;
inline constexpr int kGold = 50;

}  // namespace first_purchase

/// The panel that tells of the bonus. A tap on it leads on to the bank.
class ShopFirstPurchaseBonus : public engine::Component, public IClickable {
 public:
  engine::Ref<ShopController> shopController;
  using Needs = engine::Needs<&ShopFirstPurchaseBonus::shopController>;

  float Clicked() override {
    Global::BackAction = nullptr;
    shopController->Show();
    shopController->PutBonusAway();
    return 0;
  }
};

}  // namespace game
