/*
 * Runs the daily share popup: enabling it shows the silver and arms SharePopup::OnShareComplete,
 * and a reported success then credits the coins, closes the popup and redraws the tasks.
 */
#include "menus/sharing/share_popup_menu.h"

#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/sharing/share_popup.h"
#include "menus/upper_barcontroller.h"
#include "progression/daily/daily_task_contoller.h"

namespace game {

void SharePopupMenu::OnEnable() {
  SilverAmount->text = std::to_string(DailyTaskContoller::kShareSilver);
  // This overwrites whatever action was there, so an opener that wants to pay in its own way must
  // set its action after the popup is enabled.
  SharePopup::OnShareComplete = WhileAlive(&SharePopupMenu::PayReward);
}

void SharePopupMenu::PayReward() {
  Global::CreditBalance(CurrencyEnum::NormalCoins, DailyTaskContoller::kShareSilver);
  if (UpperBarcontroller::instance) UpperBarcontroller::instance->UpdateStats();
  SharePopup::OnShareComplete = nullptr;
  Close();
  dailyTaskContoller->Init();
}

void SharePopupMenu::OnDisable() { SharePopup::OnShareComplete = nullptr; }

void SharePopupMenu::Close() {
  Global::BackAction = nullptr;
  Owner()->SetActive(false);
}

float CloseSharePopupMenu::Clicked() {
  sharePopupMenu->Close();
  return 0;
}

}  // namespace game
