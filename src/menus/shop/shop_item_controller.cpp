/*
 * Builds the rows of the items tab and sells their bundles. A tapped row passes its index to Buy,
 * which offers the bundle at that index; a confirmed purchase runs Deliver, which takes the gold,
 * adds the goods and refreshes the counts.
 */
#include "menus/shop/shop_item_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "platform/preferences.h"

namespace game {

void ShopItemController::OnCreate() {
  instance = this;
  Init();
}

void ShopItemController::Init() {
  ClearRows();
  ShopItems.clear();
  for (int i = 0; i < std::ssize(shopItemObjects); ++i) {
    ShopItems.push_back(AddRow(ShopItemTemplate)->Get<ShopItem>());
  }
  for (int i = 0; i < std::ssize(ShopItems); ++i) {
    ShopItems[i]->shopItemController = this;
    // The index is also the key into kBundles, so shopItemObjects must keep the same order. Row 1,
    // for example, sells the bundle of 17 gold with 3 grenades and 3 medkits.
    ShopItems[i]->ID = i;
    ShopItems[i]->Describe(shopItemObjects[i]);
  }
}

void ShopItemController::Buy(int id) {
  ClickSound->Play();
  // A row beyond the eight bundles still clicks but offers nothing.
  if (id >= 0 && id < std::ssize(kBundles)) {
    popupController->Offer({.currency = CurrencyEnum::GoldCoins,
                            .price = kBundles[id].price,
                            .buy = WhileAlive([this, id] { Deliver(kBundles[id]); })});
  }
  upperBarcontroller->UpdateStats();
}

void ShopItemController::Deliver(const Bundle& bundle) {
  // Payment and goods are stored as one change: for row 0, 50 gold go and 10 grenades and 10
  // medkits come, or none of it happens.
  const platform::Preferences::Transaction together;

  Global::DebitBalance(CurrencyEnum::GoldCoins, bundle.price);
  Global::AddGrenades(bundle.grenades);
  Global::AddMedkits(bundle.medkits);
  UpdateAmount();
}

void ShopItemController::UpdateAmount() {
  MedkitAmount->text = fmt::format("x{}", Global::Grenade());
  GranadeAmount->text = fmt::format("x{}", Global::Medkit());
  upperBarcontroller->UpdateStats();
}

void ShopItem::Describe(const ShopItemObject& goods) {
  // Only shown; Buy charges the bundle's price, so the two have to be kept equal.
  Cost->text = std::to_string(goods.Cost);
  ColorBg->SetActive(goods.BgColored);
  ShopItemPlaceHolderFirst->sprite = goods.FirstSprite;
  ShopItemAmountFirst->text = fmt::format("x{}", goods.FirstAmount);
  secondItem->SetActive(!goods.SecondSprite.empty());
  ShopItemPlaceHolderSecond->sprite = goods.SecondSprite;
  ShopItemAmountSecond->text = fmt::format("x{}", goods.SecondAmount);
}

}  // namespace game
