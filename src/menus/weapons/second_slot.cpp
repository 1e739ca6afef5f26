/*
 * Offers the second gun slot for gold, then unlocks and charges for it once the player confirms.
 */
#include "menus/weapons/second_slot.h"

#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "platform/preferences.h"

namespace game::SecondSlot {

void Offer(PopupController& popups, engine::Action buy) {
  popups.Offer(
      {CurrencyEnum::GoldCoins, kGoldPrice, std::move(buy), "Do you want buy secondary slot?"});
}

void Buy() {
  // Lives until the function returns, so the unlock and the debit fall within the same
  // transaction.
  const platform::Preferences::Transaction together;

  GunData::SecondaryGunUnlock();
  Global::DebitBalance(CurrencyEnum::GoldCoins, kGoldPrice);
  UpperBarcontroller::UpdateUpperBarStats();
}

}  // namespace game::SecondSlot
