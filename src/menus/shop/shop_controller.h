#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace game {

enum class ShopEnum { ITEMS, BOOSTS, BANK };

/// The shop pane.
class ShopController : public engine::Component {
 public:
  static inline engine::Ref<ShopController> instance;
  /// Why the shop was opened.
  static inline std::string Msg;

  ShopEnum Shopenum = ShopEnum::BANK;

  void SwitchMenu(ShopEnum tab) { Shopenum = tab; }
};

}  // namespace game
