/*
 * Answers a tap with a rewarded video if one is ready and with an info popup if not, then pays
 * gold once the video is reported as watched.
 */
#include "services/glue/watch_video.h"

#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "services/glue/ad_manager.h"

namespace game {

float WatchVideo::Clicked() {
  if (!VideoSystemEnabled) {
    menuController->popupController->ShowInfoPopup("Coming soon.");
  } else if (AdManager::Instance()->IsRewardedVideoReady()) {
    WatchVideoAction.Fire(WhileAlive([this](bool watched) { VideoWatched(watched); }));
  } else {
    menuController->popupController->ShowInfoPopup(
        "Video not available. \nCheck your internet connection \nor try again later.");
  }
  return 0;
}

void WatchVideo::VideoWatched(bool watched) {
  // A video reported as not watched pays nothing.
  if (!watched) return;
  Global::CreditBalance(CurrencyEnum::GoldCoins, kGoldReward);
  // Refreshed after the credit, so that the bar can show the new balance.
  menuController->upperBarcontroller->UpdateStats();
}

}  // namespace game
