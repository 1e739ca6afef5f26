/*
 * Connects the slot machine's buttons to the reels, the gold balance and the daily free spins.
 * Both spin buttons leave a rolling reel alone and return the seconds for which taps are to be
 * locked. A paid spin checks the balance first, while a free one updates the badge and its own
 * look afterwards.
 */
#include "progression/slots/slot_button.h"

#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "mission/input/clicker.h"
#include "platform/preferences.h"
#include "progression/slots/drum_controller.h"
#include "progression/slots/wheel.h"

namespace game {
namespace {

// In seconds, one more than a reel takes to roll.
constexpr float kSpinLock = 5;

}  // namespace

void SlotButton::RefreshNewIco() { SetShowNewIco(Wheel::AnyFreeSpin()); }

float SlotButton::Clicked() {
  menuController->ShowSlotPane();
  return 0;
}

void SpinButton::OnCreate() { Price->text = fmt::format("Spin cost: {}", Gold); }

float SpinButton::Clicked() {
  if (Global::GetCurency(CurrencyEnum::GoldCoins) < Gold) {
    popupController->ShowBuyItemNoEnoughtGoldPopup(
        Gold, [popups = popupController] { popups->GoToShop(); }, {});
  } else if (!drumController->spinBlocked()) {
    // Groups the owed prize and the debit, so that neither is saved without the other.
    const platform::Preferences::Transaction together;
    drumController->Spin();
    Global::DebitBalance(CurrencyEnum::GoldCoins, Gold);
    upperBarcontroller->UpdateStats();
  }
  return kSpinLock;
}

void FreeSpinButton::Refresh() {
  const bool available = Wheel(drumController->Weel).HasFreeSpin();
  Owner()->SetActive(available);
  Spent->SetActive(!available);
}

float FreeSpinButton::Clicked() {
  if (!drumController->spinBlocked()) {
    drumController->FreeSpin();
    // Both refreshes read the day stamp, so they come after FreeSpin has set it.
    SlotButton::RefreshNewIco();
    Refresh();
  }
  return kSpinLock;
}

void FreeSpinButton::OnReleaseOver() {
  // Clicked returns the full lock even for a rolling reel, so such a release is dropped here
  // before it can renew the lock.
  if (!Clicker::touchLock && !drumController->spinBlocked()) Clicker::lockTime = Clicked();
}

}  // namespace game
