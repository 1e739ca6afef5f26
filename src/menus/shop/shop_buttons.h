#pragma once

#include <optional>

#include "menus/shop/shop_controller.h"
#include "mission/input/clickable.h"

namespace game {

/// One of the shop's three tabs.
class ShopEnumButton : public engine::Component, public IClickable {
 public:
  engine::Ref<ShopController> shopcontroller;
  using Needs = engine::Needs<&ShopEnumButton::shopcontroller>;
  game::ShopEnum ShopEnum = game::ShopEnum::BANK;

  float Clicked() override;
};

/// Opens the shop, except in the tutorial. In the open shop it turns to the bank.
class GoToShopButton : public engine::Component, public IClickable {
 public:
  engine::Ref<MenuController> menuController;
  using Needs = engine::Needs<&GoToShopButton::menuController>;
  /// Asks for the panel of the first-purchase bonus.
  bool note = false;
  /// The row that the bank should open on, if it matters.
  std::optional<int> bankFocus;

  float Clicked() override;
};

}  // namespace game
