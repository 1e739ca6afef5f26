#pragma once

#include "engine/scene/game_object.h"
#include "foundation/enums.h"

namespace engine {
class Text;
}

namespace game {

/// The menu's top bar. It never polls: whoever changes a balance or the level refreshes it.
class UpperBarcontroller : public engine::Component {
 public:
  static inline engine::Ref<UpperBarcontroller> instance;

  /// Any of them may be left empty.
  engine::Ref<engine::Text> NormalCoins;
  engine::Ref<engine::Text> GoldCoins;
  engine::Ref<engine::Text> Lvl;

  /// Does nothing outside the menu.
  static void UpdateUpperBarStats();

  void OnCreate() override;
  void UpdateStats();
};

/// A label that follows one balance by itself.
class WriteCurrency : public engine::Component {
 public:
  CurrencyEnum currency = CurrencyEnum::GoldCoins;
  engine::Ref<engine::Text> currencytext;

  void OnCreate() override { Update(); }
  void Update() override;
};

}  // namespace game
