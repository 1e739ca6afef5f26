/*
 * Builds the shop's boosts tab from the kBoosts table. The table is copied into the list
 * controller's entries together with prices and sprites, and the controller also gets a function
 * that makes a row. When a row is filled, its boost is looked up in the same table for the wording
 * and the level it needs. The foot of the page shows the player's stock of five boosts.
 */
#include <fmt/format.h>

#include "foundation/global.h"
#include "menus/shop/boost_item_controller.h"
#include "menus/shop/shop_controller.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/shop/shop_page.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;
using enum BoostEnum;

/// Greys a row that the player's level does not reach yet.
void ShowLocked(const BoostItem& item, kit::Label note, int level) {
  // The tint goes on the boost's own picture, and the padlock is attached to that picture's
  // object, so it moves with it. The note about the level replaces the description of the effect.
  item.BoostPlaceHolder->color = engine::Rgb(0x8c847c);
  kit::Picture(item.BoostPlaceHolder->Owner(),
               {.at = {28, -24}, .size = Vec2(52), .sprite = "kit/padlock"});
  note->text = fmt::format("Unlocks at level {}.", level);
  note->color = kit::kRed;
}

Object BuildRow(const ShopPage& page) {
  const Object row = ShopRow(page, kGoodsList.spacing);
  const Object face = kit::FaceOf(row);
  const auto item = row->Add<BoostItem>();
  item->ColorBg = AddRowGilding(face, page, kGoodsList.spacing);

  const Vec2 icon(64 - page.width / 2, 0);
  item->BoostPlaceHolder = kit::Picture(face, {.at = icon, .size = Vec2(94)});
  // The count of uses and the infinity sign with its caption share this spot. They are
  // alternatives, for boosts that are used up and for those that are kept, and the item holds all
  // three to choose between them.
  const Vec2 uses = icon + Vec2(92, 0);
  item->Amount =
      kit::Number(face, {.at = uses,
                         .text = fmt::format("x{}", BoostItemController::kUsesPerPurchase),
                         .size = 48,
                         .color = kit::kRed});
  item->InfiniteIco =
      kit::Picture(face, {.at = uses + Vec2(0, 14), .size = Vec2(62), .sprite = "kit/infinity"})
          ->Owner();
  item->Desc = kit::Number(
      face, {.at = uses - Vec2(0, 22), .text = "For good", .size = 24, .color = kit::kRed});
  item->Cost = AddPricePlate(face, page, kit::Coin::Gold);

  const auto wording = AddRowWording(face, page, 208 - page.width / 2);
  item->Name = wording.first;
  // The boost is assigned to the item only after the row is built, so the lookup has to wait until
  // then.
  WhenFilled(row, [item, note = wording.second] {
    // The result is dereferenced without a check, so the item's boost must be in kBoosts. That
    // holds for the entries added below, which come from that table.
    const BoostInfo& info = *std::ranges::find(kBoosts, item->boost, &BoostInfo::boost);
    note->text = info.effect;
    // This comes after the effect is written, because a locked row overwrites the note. A player
    // exactly at the required level is not locked out.
    if (Global::Lvl() < info.level) ShowLocked(*item, note, info.level);
  });
  return row;
}

}  // namespace

void AddBoostsTab(const MenuStage& stage, kit::Ref<ShopController> shop, const ShopPage& page) {
  const auto list = shop->boostItemController = page.list->Add<BoostItemController>();
  shop->BoostMenu = page.root;
  list->shopController = shop;
  list->popupController = stage.popups;
  // The sound sits on the shop's object, not on the page, whose root is switched off below.
  list->ClickAudio = AddSound(shop->Owner(), "click");
  list->BoostItemTemplate = [page] { return BuildRow(page); };
  // Price and permanence are asked of the controller, so the table does not have to repeat them.
  for (const BoostInfo& info : kBoosts) {
    list->BoostObjects.push_back({.Name = info.name,
                                  .boost = info.boost,
                                  .BoostTexture = BoostSprite(info.boost),
                                  .LvLock = info.level,
                                  .UnlimitedUse = BoostItemController::IsPermanent(info.boost),
                                  .Cost = BoostItemController::PriceOf(info.boost)});
  }
  FitList(page, list);

  AddFootnote(page, "In stock");
  list->PowerUpAmount = AddStock(page, 4, BoostSprite(POWER_UP));
  list->FireRateAmount = AddStock(page, 3, BoostSprite(FIRE_RATE_UP));
  list->DoubleCashAmount = AddStock(page, 2, BoostSprite(DOUBLE_CASH));
  list->DoubleExpAmount = AddStock(page, 1, BoostSprite(DOUBLE_EXPERIENCE));
  list->DoubleFatal = AddStock(page, 0, BoostSprite(DOUBLE_FATAL));
  // The tab starts out of sight, as the items tab does, while the bank tab is left active.
  page.root->SetActive(false);
}

}  // namespace game::scenes
