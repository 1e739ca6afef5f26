/*
 * Turns taps into moves within the shop: one button selects a tab, the other opens the shop or, if
 * it is already open, its bank.
 */
#include "menus/shop/shop_buttons.h"

#include "menus/bank/bank_items_controller.h"
#include "menus/menu_controller.h"

namespace game {
namespace {

constexpr float kTabLock = 0.5f;

}  // namespace

float ShopEnumButton::Clicked() {
  shopcontroller->SwitchMenu(ShopEnum);
  return kTabLock;
}

float GoToShopButton::Clicked() {
  if (note) ShopController::ShowFPB = true;
  if (MenuController::IsTutorial) return 0;
  // Stored before the pane is shown, because opening the shop shows the bank at once.
  if (bankFocus) BankItemsController::BankFocus = *bankFocus;
  const bool inShop = menuController->Currentpane() == menuController->shopController;
  inShop ? menuController->ShowShopBank({}) : menuController->ShowShop({});
  return 0;
}

}  // namespace game
