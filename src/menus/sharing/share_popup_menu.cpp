#include "menus/sharing/share_popup_menu.h"

#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/sharing/share_popup.h"
#include "progression/daily/daily_task_contoller.h"

namespace game {

void SharePopupMenu::OnEnable() {
  SilverAmount->text = std::to_string(DailyTaskContoller::kShareSilver);
  SharePopup::OnShareComplete = WhileAlive([this] { dailyTaskContoller->RewardShare(); });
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
