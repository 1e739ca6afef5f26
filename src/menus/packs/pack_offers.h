#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class Text;
}

namespace game {

/// As it is shown: "0.99$".
std::string PriceOfPack(std::string_view id);

/// Shows one pack, and credits it when tapped.
class SinglePurchaseItem : public engine::Component, public IClickable {
 public:
  /// The pack's id.
  std::string IAPValue;
  /// Any of them may be left empty.
  engine::Ref<engine::Text> Gold, Silver, Price;
  /// Whether `Price` shows the price.
  bool priceLoaded = false;

  void OnCreate() override;
  void Update() override { ShowPrice(); }
  float Clicked() override;

 private:
  /// Once, when the catalogue has it.
  void ShowPrice();
};

/// Switches on one of three offers, which take turns from mission to mission.
class PurchaseController : public engine::Component {
 public:
  static constexpr int kOfferCount = 3;

  /// Hidden to begin with.
  engine::Ref<engine::GameObject> Purchase1, Purchase2, Purchase3;

  /// Forgets which offers have been made.
  static void Clear();

  void OnCreate() override;

  /// Offers count from 0.
  void TurnOn(int i);
  /// Picks by chance instead, among the offers that have not been made since all three were.
  void Init();
};

}  // namespace game
