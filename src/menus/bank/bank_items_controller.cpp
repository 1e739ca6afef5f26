/*
 * Builds the bank's rows and passes their purchases to the shop. Init pairs each key with the pack
 * id at the same index, and each row fills its own texts and badges from the purchase data. A tap
 * goes from the row through Buy to ShopController, whose completion event brings the upper bar up
 * to date.
 */
#include "menus/bank/bank_items_controller.h"

#include <fmt/format.h>

#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/saturating.h"
#include "foundation/tables/purchase_data.h"
#include "menus/packs/pack_offers.h"
#include "menus/popups/popup_controller.h"
#include "menus/shop/shop_controller.h"
#include "menus/upper_barcontroller.h"

namespace game {

BankItemsController::BankItemsController()
    : KineticList({.top = {135, 160, -1},
                   .spacing = 165,
                   .shown = 3,
                   .snapStep = 0.08f,
                   .tapSeconds = 0.2f,
                   .tapKick = 0.08001f,
                   .tapStops = true}) {}

void BankItemsController::OnCreate() {
  instance = this;
  ShopController::PurchaseCompleted.Subscribe(this, &BankItemsController::onPurchaseComplete);
}

void BankItemsController::Init() {
  // Both the rows and the references to them are dropped first, so a second Init does not double
  // the list.
  ClearRows();
  BankItems.clear();
  for (int i = 0; i < std::ssize(IAPKeys); ++i) {
    const auto row = BankItems.emplace_back(AddRow(BankItemTemplate)->Get<BankItem>());
    row->bankItemController = this;
    row->ID = i;
    row->PutchaseID = IAPValues[i];
    // With fewer sprites than rows, the later rows keep the template's picture.
    if (i < std::ssize(bankSprites)) row->MoneyPlaceHolder->sprite = bankSprites[i];
    // "GOLDIAP1" reads as gold and "SILVERIAP1" as silver, so a new key must keep its prefix.
    row->Describe(IAPKeys[i].starts_with("GOLD"));
  }
}

void BankItemsController::Show() {
  Global::SetShopEntry(SaturatingAdd(Global::ShopEntry(), 1));
  RestartRoutine(&BankItemsController::Glide);
}

void BankItemsController::Buy(const std::string& purchasableId) {
  if (PopupController::RequireConnection()) ShopController::ItemPurchased(purchasableId);
}

void BankItemsController::onPurchaseComplete() { upperBarcontroller->UpdateStats(); }

void BankItem::ShowPrice() {
  // Update calls this again and again; once the price is written, the flag makes later calls
  // return at once.
  if (priceLoaded || !Cost) return;
  Cost->text = PriceOfPack(PutchaseID);
  priceLoaded = true;
}

void BankItem::Describe(bool gold) {
  // Picks the pair of readers once, so that both amounts are in the same currency.
  const auto real = gold ? PurchaseData::GetRealGold : PurchaseData::GetRealSilver;
  const auto usual = gold ? PurchaseData::GetFakeGold : PurchaseData::GetFakeSilver;
  RealCurrency->text = fmt::format("x{}", real(PutchaseID));
  FakeCurrency->text = fmt::format("x{}", usual(PutchaseID));
  ShowPrice();

  const std::string badge = PurchaseData::GetDesc(PutchaseID);
  // "MostPopular" also turns on the coloured background, "BigSale" shows its own badge alone, and
  // other text hides all three.
  BigSale->SetActive(badge == "BigSale");
  MostPopular->SetActive(badge == "MostPopular");
  BgColored->SetActive(MostPopular->IsActive());
}

}  // namespace game
