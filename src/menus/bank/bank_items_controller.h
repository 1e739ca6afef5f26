#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "menus/kinetic_list.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class BankItem;
class UpperBarcontroller;

/// The shop's bank tab: five packs of gold, then five of silver.
class BankItemsController : public KineticList {
 public:
  /// A row's key begins with its currency, and its value is its pack's id in the catalogue.
  static constexpr std::array<std::string_view, 10> IAPKeys = {
      "GOLDIAP1",   "GOLDIAP2",   "GOLDIAP3",   "GOLDIAP4",   "GOLDIAP5",
      "SILVERIAP1", "SILVERIAP2", "SILVERIAP3", "SILVERIAP4", "SILVERIAP5"};
  static constexpr std::array<std::string_view, 10> IAPValues = {
      "GOLD75",      "GOLD450",      "GOLD1400",     "GOLD4000",      "GOLD7200",
      "SILVER37500", "SILVER225000", "SILVER700000", "SILVER2000000", "SILVER3600000"};
  /// Rows count from 1.
  static constexpr int kFirstGoldRow = 1;
  static constexpr int kFirstSilverRow = 6;

  static inline engine::Ref<BankItemsController> instance;
  /// The row that the list glides to when the bank opens.
  static inline int BankFocus = kFirstGoldRow;

  engine::Template BankItemTemplate;
  /// By row.
  std::vector<engine::Sprite> bankSprites;
  /// The rows, built by Init, in the order of IAPKeys.
  std::vector<engine::Ref<BankItem>> BankItems;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  using Needs = engine::Needs<&BankItemsController::upperBarcontroller>;

  BankItemsController();

  void OnCreate() override;

  /// Builds the rows. The loader calls this for the app's first menu, and later menus themselves.
  void Init();
  /// Counts a visit, and glides to the focus.
  void Show();
  /// Credits the pack at once, given a connection.
  void Buy(const std::string& purchasableId);

 private:
  void onPurchaseComplete();
  engine::Routine Glide() { return MoveToFocus(BankFocus); }
};

/// A row of the bank.
class BankItem : public KineticRow {
 public:
  engine::Ref<BankItemsController> bankItemController;
  int ID = 0;
  std::string PutchaseID;

  engine::Ref<engine::SpriteRenderer> MoneyPlaceHolder;
  /// What the pack gives, what it is compared with, and its price.
  engine::Ref<engine::Text> RealCurrency, FakeCurrency, Cost;
  engine::Ref<engine::GameObject> BigSale, MostPopular, BgColored;
  /// Whether `Cost` shows the price.
  bool priceLoaded = false;

  void Update() override { ShowPrice(); }
  /// Writes what the catalogue says of the pack's gold, or else of its silver.
  void Describe(bool gold);
  void Buy() { bankItemController->Buy(PutchaseID); }

 private:
  void Tapped() override { Buy(); }
  /// Once, when the catalogue has it.
  void ShowPrice();
};

}  // namespace game
