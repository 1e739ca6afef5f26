/*
 * Sells packs in two steps: a tap checks the gold and opens a popup, and the popup's consent runs
 * the purchase, which then refreshes the stocks on display.
 */
#include "mission/hud/buy_item_hud_controller.h"

#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/popups/popup_controller.h"
#include "mission/consumables/grenade_button.h"
#include "mission/consumables/medkit_button.h"
#include "platform/preferences.h"

namespace game {

void BuyItemHUDController::UpdateAmount() {
  GrenadeAmount->text = fmt::format("x {}", Global::Grenade());
  MedkitAmount->text = fmt::format("x {}", Global::Medkit());
  medkitButton->MedkitUpdateAmount();
  grenadeButton->UpdateGrenadeAmount();
}

float BuyPackButton::Clicked() {
  if (Global::GetCurency(CurrencyEnum::GoldCoins) < pack.goldPrice) {
    popupController->ShowInfoPopup("Not enough Gold.", nullptr);
  } else {
    popupController->ShowBuyItemGoldPopup(pack.goldPrice, WhileAlive(&BuyPackButton::Buy), nullptr);
  }
  return 0;
}

// Does not look at the balance, which Clicked compares with the price before it opens the popup.
void BuyPackButton::Buy() {
  // Held until the method returns, so that it spans both the debit and the handing over.
  const platform::Preferences::Transaction together;

  Global::DebitBalance(CurrencyEnum::GoldCoins, pack.goldPrice);
  // Any item other than GRANADE is handed over as medkits.
  if (pack.item == ItemEnum::GRANADE) {
    Global::AddGrenades(pack.size);
  } else {
    Global::AddMedkits(pack.size);
  }
  buyItemHUDController->UpdateAmount();
}

}  // namespace game
