#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "menus/pane.h"

namespace engine {
class AudioSource;
}

namespace game {

class BankItemsController;
class BoostItemController;
class MenuController;
class ShopItemController;

enum class ShopEnum { ITEMS, BOOSTS, BANK };

/// The shop pane: a book of three tabs, which always opens on the bank. It is also where every pack
/// of the game is credited, in the menu or out of it.
class ShopController : public engine::Component, public IPane {
 public:
  using Object = engine::Ref<engine::GameObject>;

  static constexpr BookSlide kLeftSlide{
      BookSlide::Side::Left, {-280, 0}, {-520, 0}, 0.8f, engine::Ease::OutCubic};
  static constexpr BookSlide kRightSlide{
      BookSlide::Side::Right, {0, 0}, {800, 0}, 0.8f, engine::Ease::OutCubic};
  /// Where the panel of the first-purchase bonus waits.
  static constexpr engine::Vec3 kBonusAway{0, -790, 0};

  static inline engine::Ref<ShopController> instance;
  /// Why the shop was opened.
  static inline std::string Msg;
  /// The next opening should begin with the panel of the first-purchase bonus.
  static inline bool ShowFPB = false;
  /// A pack has been credited.
  static inline engine::Event<> PurchaseCompleted;

  engine::Ref<MenuController> menuController;
  Object LeftBook, RightBook, Fade;
  engine::Ref<engine::AudioSource> ShowHideSound;
  Object FirstPurchaseBonus;

  ShopEnum Shopenum = ShopEnum::BANK;
  Object ItemIco, BoostIco, BankIco;
  Object ItemsMenu, BoostMenu, BankMenu;
  engine::Ref<ShopItemController> shopItemController;
  engine::Ref<BoostItemController> boostItemController;
  engine::Ref<BankItemsController> bankItemsController;
  using Needs = engine::Needs<&ShopController::menuController, &ShopController::ShowHideSound,
                              &ShopController::bankItemsController>;

  /// Credits a pack of currency or a gun, by its id in the catalogues.
  static void ItemPurchased(const std::string& id);
  /// Hands over the bonus unless that has been done, and refreshes the shop's counts.
  static void FirstPurchaseBonusReward();

  void OnCreate() override { instance = this; }
  float Show() override;
  float Hide() override;

  void SwitchMenu(ShopEnum tab);
  /// Shows the selected tab.
  void ShopUpdate();
  void OffAllMenu();
  /// Slides the bonus panel away, and then runs `afterwards`.
  void PutBonusAway(engine::Action afterwards = {});

 private:
  bool IsBonusPanelDue() const;
  void ShowBonusPanel();
  void ShowIfStillOpen();

  bool FirstPurchaseBonusShow_ = false;
};

}  // namespace game
