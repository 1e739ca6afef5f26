/*
 * Builds the two shops that open during a mission, one selling grenades and medkits for gold and
 * one offering silver, along with the popups for purchases. AddShopPanels makes the popups first,
 * because each pack button keeps a reference to them and to its overlay. ShopPanel gives both
 * shops the same frame and leaves them inactive. The finished controllers are stored in the
 * mission, whose GUI controller must already be set.
 */
#include "scenes/hud/shop_panels.h"

#include <fmt/format.h>

#include "menus/bank/buy_silver_hud_controller.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "mission/game_controller.h"
#include "mission/hud/buy_item_hud_controller.h"
#include "mission/hud/gui_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/popups.h"
#include "scenes/menu/shop/packs.h"

namespace game::scenes {
namespace {

constexpr float kUnderSuppliesTitle = 70;

using engine::Ref;
using engine::Vec2;
using kit::Object;

// With the pitch below, packs stand 16 apart. Their centres are at -70, 106 and 282, so a third
// one ends at 362, inside the card's 385; a fourth would not fit.
constexpr Vec2 kPackSize{160, 96};
constexpr float kPackPitch = 176;

kit::Dialog ShopPanel(Object hud, Vec2 size, const char* title) {
  const kit::Dialog dialog =
      kit::Popup(hud, {.size = size, .title = title, .z = kit::depth::kOverPane});
  // Half the size is the upper right corner, and 14 less brings the button just inside it: (426,
  // 261) for a panel of 880 by 550.
  kit::CloseButton(dialog.sheet, size / 2.f - 14.f)->Add<CloseShop>()->Shop = dialog.root;
  dialog.root->SetActive(false);
  return dialog;
}

template <class Button>
void AddPack(Object card, int column, Ref<BuyItemHUDController> overlay,
             Ref<PopupController> popups) {
  const Object plate = kit::Button(card, {.at = {-70 + column * kPackPitch, 0},
                                          .size = kPackSize,
                                          .label = "Pack",
                                          .tone = kit::Go,
                                          .coin = kit::Coin::Gold});
  // The component brings its own pack, so label and price are written from it after it is added,
  // replacing the placeholder text. Button needs a pack with a size and a gold price that are
  // valid as soon as it is constructed.
  const auto button = plate->Add<Button>();
  button->buyItemHUDController = overlay;
  button->popupController = popups;
  kit::LabelOf(plate)->text = fmt::format("Buy {}", button->pack.size);
  kit::PriceOf(plate)->amount->text = std::to_string(button->pack.goldPrice);
}

/// Returns the label of the stock.
template <class... Buttons>
kit::Label AddShelf(Object sheet, float y, const char* name, const char* icon,
                    Ref<BuyItemHUDController> overlay, Ref<PopupController> popups) {
  const Object card = kit::Card(sheet, {.at = {0, y}, .size = {770, 140}});
  kit::Picture(card, {.at = {-320, 0}, .size = Vec2(104), .sprite = icon});
  kit::Heading(card, {.at = {-262, 24}, .text = name, .size = 30, .align = kit::Align::Left});
  // The fold below runs from left to right, so the order of the template arguments is the order of
  // the columns, counted from 0.
  int column = 0;
  (AddPack<Buttons>(card, column++, overlay, popups), ...);
  return kit::Number(
      card,
      {.at = {-262, -18}, .size = 44, .width = 100, .align = kit::Align::Left, .color = kit::kRed});
}

void AddGoldBalance(Object sheet, Vec2 at) {
  kit::Typed(sheet,
             {.at = at - Vec2(24, 0), .text = "Your gold", .size = 26, .align = kit::Align::Right});
  // Writes into the counter's label, which is handed over two lines on; currency selects the
  // balance.
  const auto balance = sheet->Add<WriteCurrency>();
  balance->currency = CurrencyEnum::GoldCoins;
  balance->currencytext = kit::Counter(sheet, at + Vec2(95, 0), kit::CoinSprite(kit::Coin::Gold));
}

Ref<BuyItemHUDController> SupplyOverlay(Object hud, Ref<PopupController> popups) {
  const auto [root, sheet, title] = ShopPanel(hud, {880, 550}, "Field supplies");
  // Added before the shelves, because their buttons take a reference to it.
  const auto overlay = root->Add<BuyItemHUDController>();
  overlay->GrenadeAmount = AddShelf<Buy1Grenade, Buy3Grenade, Buy10Grenade>(
      sheet, 80, "Grenades", "kit/grenade", overlay, popups);
  overlay->MedkitAmount = AddShelf<Buy1Medkit, Buy3Medkit, Buy10Medkit>(
      sheet, -78, "Medkits", "kit/medkit", overlay, popups);
  AddGoldBalance(sheet, {0, -200});
  return overlay;
}

Ref<BuySilverHUDController> SilverPanel(Object hud) {
  const auto [root, sheet, title] = ShopPanel(hud, {880, 570}, "Out of silver");
  const auto panel = root->Add<BuySilverHUDController>();
  panel->SliverCSCost =
      kit::Typed(sheet, {.at = {-385, 146}, .size = 26, .align = kit::Align::Left});
  // Ends at 385 and may be 390 wide, so it can reach back to -5; the cost on the left starts at
  // -385 and shares the line with it.
  panel->SilverAmount = kit::Typed(
      sheet,
      {.at = {385, 146}, .size = 26, .width = 390, .align = kit::Align::Right, .color = kit::kRed});
  AddBattleOffers(sheet, {0, -72});
  return panel;
}

}  // namespace

void AddShopPanels(Object hud, Ref<GameController> mission) {
  const auto popups = AddPopups(hud);
  // A confirmation opens over the supplies, and stands low enough to leave their title in sight.
  popups->Owner()->SetLocalPosition({0, -kUnderSuppliesTitle, 0});
  mission->buyItemHUDController = SupplyOverlay(hud, popups);
  mission->buySilverHUDController = SilverPanel(hud);
  // The controller was added to the panel's root, so its owner is the whole silver panel.
  mission->guicontroller->InGameShop = mission->buySilverHUDController->Owner();
}

}  // namespace game::scenes
