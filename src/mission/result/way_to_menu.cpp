// The way from a result screen to the menu, past the rating prompt and the advertisement.

#include "foundation/global.h"
#include "menus/sharing/share_popup.h"
#include "mission/game_controller.h"
#include "mission/result/gameplay_mission_status.h"
#include "services/glue/ad_manager.h"
#include "services/glue/loading_ad_hack.h"
#include "services/glue/standart_app_rater.h"

namespace game {

float GameplayMissionStatus::Clicked() {
  LeaveIfAllowed();
  return 0;
}

// A tap and the back action both pass through this check, so neither can leave before the
// experience has been counted.
void GameplayMissionStatus::LeaveIfAllowed() {
  if (CanExitToMenu) NavToMenu();
}

void GameplayMissionStatus::NavToMenu() {
  if (!LoadingAdHack::IsAdDue()) return ContinueLoading();
  LoadingAdHack::ShowOverlay();
  // Another tap during the wait comes through here again. Removing the old subscription first
  // keeps it to one, so the dismissal continues only once.
  AdManager::InterstitialDismissedEvent.Unsubscribe(this);
  AdManager::InterstitialDismissedEvent.Subscribe(this,
                                                  &GameplayMissionStatus::InterstitialDismissed);
}

void GameplayMissionStatus::InterstitialDismissed() {
  // Makes the subscription good for one dismissal, since the event is shared and later ads raise
  // it too.
  AdManager::InterstitialDismissedEvent.Unsubscribe(this);
  ContinueLoading();
}

void GameplayMissionStatus::ContinueLoading() {
  // A false result means that no prompt will close later, so the way goes on at once; otherwise
  // the closing event carries it on.
  if (!StandartAppRaterNew::Instance()->Show(StandartAppRaterNew::kAfterMission)) {
    return ContinueLoadingv2();
  }
  StandartAppRaterNew::OnCloseApprater.Subscribe(this, &GameplayMissionStatus::ContinueLoadingv2);
}

void GameplayMissionStatus::ContinueLoadingv2() {
  SharePopup::EventForShare();
  LoadingAdHack::HideOverlay();
  // The back action is global and would otherwise still point at this screen after the menu has
  // loaded.
  Global::BackAction = nullptr;
  GameController::isInGame = false;
  engine::LoadScene("Menu3.0");
}

float NavToMenu::Clicked() {
  if (GameplayMissionStatus::CanExitToMenu) LoadingAdHack::ShowOverlay();
  return 0;
}

}  // namespace game
