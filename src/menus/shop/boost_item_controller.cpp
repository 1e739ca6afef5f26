/*
 * Builds the rows of the boosts tab and sells what they show. A tap on a row goes to Buy, which
 * checks the player's level and hands the price and two callbacks to the popup; a confirmed
 * purchase comes back through Deliver. Rows are rebuilt when the tab is enabled and when a boost
 * becomes owned for good, while the use counts are rewritten after each delivery.
 */
#include "menus/shop/boost_item_controller.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/popups/popup_controller.h"
#include "menus/shop/shop_controller.h"
#include "menus/upper_barcontroller.h"
#include "platform/preferences.h"

namespace game {
namespace {

using enum BoostEnum;

/// From INFINITE_BULLETS to DOUBLE_FATAL.
constexpr std::array kPrices = {1000, 300, 500, 8, 6, 10, 8, 5};

void WriteUses(engine::Text& label, BoostEnum boost) {
  label.text = fmt::format("x{}", Global::GetBoostAmount(boost));
}

}  // namespace

// The enum counts from 1 here: INFINITE_BULLETS reads kPrices[0], which is 1000, and DOUBLE_FATAL
// reads kPrices[7], which is 5. A value outside the table makes at() throw instead of reading past
// its end.
int BoostItemController::PriceOf(BoostEnum boost) { return kPrices.at(int(boost) - 1); }

bool BoostItemController::IsPermanent(BoostEnum boost) {
  // This rests on the order of the enum: the permanent boosts must stay next to each other,
  // between these two.
  return boost >= INFINITE_BULLETS && boost <= ARMOR_PIERCING_BULLET;
}

void BoostItemController::OnEnable() {
  // Since the tab was last seen, the loadout or the slot machine may have brought boosts.
  Clear();
  UpdateBoostAmount();
}

void BoostItemController::Init() {
  for (const BoostObject& goods : BoostObjects) {
    if (Global::GetBoostAmount(goods.boost) == Global::kOwnedForGood) continue;
    const auto row = BoostItems.emplace_back(AddRow(BoostItemTemplate)->Get<BoostItem>());
    row->boostItemController = this;
    row->boost = goods.boost;
    row->Infinite = goods.UnlimitedUse;
    row->BoostPlaceHolder->sprite = goods.BoostTexture;
    row->Name->text = goods.Name;
    // This is only the figure on the row. The charge comes from PriceOf, so a change of price has
    // to be made in both places.
    row->Cost->text = std::to_string(goods.Cost);
    // Init reads Infinite, so it must come after the fields are filled in.
    row->Init();
  }
}

void BoostItemController::Clear() {
  ClearRows();
  BoostItems.clear();
  Init();
  RestAtOnce();
}

const BoostObject* BoostItemController::GetBoost(BoostEnum boost) const {
  const auto found = std::ranges::find(BoostObjects, boost, &BoostObject::boost);
  // The pointer leads into BoostObjects and holds only as long as that vector is not changed.
  return found == BoostObjects.end() ? nullptr : &*found;
}

void BoostItemController::Buy(BoostEnum boost) {
  ClickAudio->Play();
  const BoostObject* boostObj = GetBoost(boost);
  if (!boostObj) return;
  if (Global::Lvl() < boostObj->LvLock) {
    return popupController->ShowInfoPopup(
        fmt::format("This extra item is \n unlocked at Level {}.\nYour Level is now {}.",
                    boostObj->LvLock, Global::Lvl()));
  }
  // The answer may come later, so both callbacks are bound to the life of this component. They
  // capture the boost's value and not boostObj, which points into the list.
  popupController->Offer(
      {.currency = CurrencyEnum::GoldCoins,
       .price = PriceOf(boost),
       .buy = WhileAlive([this, boost] { Deliver(boost); }),
       .whenShort = WhileAlive([this] { shopController->SwitchMenu(ShopEnum::BANK); })});
}

void BoostItemController::Deliver(BoostEnum boost) {
  // The debit and the boost are stored as one change, so the gold cannot go without the boost
  // arriving.
  const platform::Preferences::Transaction together;

  Global::DebitBalance(CurrencyEnum::GoldCoins, PriceOf(boost));
  if (IsPermanent(boost)) {
    Global::SetBoostAmount(boost, Global::kOwnedForGood);
    // The boost now counts as owned for good, and Init skips such boosts, so the rebuilt list no
    // longer has its row.
    Clear();
  } else {
    // Uses add up: a player with x3 who buys again has x5.
    Global::AddBoostAmount(boost, kUsesPerPurchase);
  }
  UpdateBoostAmount();
}

void BoostItemController::UpdateBoostAmount() {
  WriteUses(*PowerUpAmount, POWER_UP);
  WriteUses(*FireRateAmount, FIRE_RATE_UP);
  WriteUses(*DoubleCashAmount, DOUBLE_CASH);
  WriteUses(*DoubleExpAmount, DOUBLE_EXPERIENCE);
  WriteUses(*DoubleFatal, DOUBLE_FATAL);
  UpperBarcontroller::UpdateUpperBarStats();
}

void BoostItem::Init() {
  Amount->Owner()->SetActive(!Infinite);
  Desc->Owner()->SetActive(Infinite);
  InfiniteIco->SetActive(Infinite);
  ColorBg->SetActive(Infinite);
}

}  // namespace game
