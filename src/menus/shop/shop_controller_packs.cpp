// What a pack brings, wherever it was bought.

#include <charconv>

#include "foundation/global.h"
#include "foundation/saturating.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/purchase_data.h"
#include "menus/packs/first_purchase_bonus.h"
#include "menus/shop/boost_item_controller.h"
#include "menus/shop/shop_controller.h"
#include "menus/shop/shop_item_controller.h"
#include "menus/upper_barcontroller.h"
#include "menus/weapons/weapon_controller.h"
#include "platform/preferences.h"

namespace game {
namespace {

// Adds the whole bonus each time it is called. The caller must check and set the flag that makes
// it a one-time gift.
void GiveBonus() {
  namespace bonus = first_purchase;
  for (const BoostEnum boost : bonus::kBoosts) Global::AddBoostAmount(boost, bonus::kBoostUses);
  Global::AddGrenades(bonus::kGrenades);
  Global::AddMedkits(bonus::kMedkits);
  Global::CreditBalance(CurrencyEnum::NormalCoins, bonus::kSilver);
  Global::CreditBalance(CurrencyEnum::GoldCoins, bonus::kGold);
}

void CreditGun(const std::string& id) {
  const std::string text = SpecialPurchaseData::GetWeaponIDByID(id);
  int gun = 0;
  // When no number can be read, from_chars leaves gun at 0, and the id then counts as bringing no
  // gun. A text of "12" buys gun 12.
  std::from_chars(text.data(), text.data() + text.size(), gun);
  if (gun == 0) return;
  GunData::GunBuy(gun);
  if (WeaponController::instance) WeaponController::instance->UpdateStats();
}

void CreditCurrency(const std::string& id) {
  // An id that the currency table does not know ends here, which lets ItemPurchased pass each id
  // to both CreditGun and CreditCurrency without knowing its kind.
  if (!PurchaseData::GetPurchaseSKU(id)) return;
  Global::CreditBalance(CurrencyEnum::GoldCoins, PurchaseData::GetRealGold(id));
  Global::CreditBalance(CurrencyEnum::NormalCoins, PurchaseData::GetRealSilver(id));
  UpperBarcontroller::UpdateUpperBarStats();
}

}  // namespace

void ShopController::ItemPurchased(const std::string& id) {
  {
    // A game stopped halfway would keep the bonus's flag without the bonus, or lose the pack.
    const platform::Preferences::Transaction together;
    FirstPurchaseBonusReward();
    // At the largest value the counter stays where it is instead of overflowing.
    Global::SetPurchaseCounter(SaturatingAdd(Global::PurchaseCounter(), 1));
    Global::SetNoAds(true);
    CreditGun(id);
    CreditCurrency(id);
  }
  Msg.clear();
  // Fired after the transaction's scope has ended, so listeners run once the pack, the bonus and
  // the counter have been dealt with together.
  PurchaseCompleted.Fire();
}

void ShopController::FirstPurchaseBonusReward() {
  if (!Global::FirstPurchaseBonusRewarded()) {
    Global::SetFirstPurchaseBonusRewarded(true);
    GiveBonus();
  }
  // Packs are also credited where no shop exists. The bonus has been given by now, and only the
  // refresh of the labels is left out.
  if (!instance) return;
  instance->boostItemController->UpdateBoostAmount();
  instance->shopItemController->UpdateAmount();
}

}  // namespace game
