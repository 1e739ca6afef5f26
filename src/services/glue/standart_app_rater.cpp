/*
 * Feeds the rating prompt's shared logic with this game's counters, its popup and its analytics
 * hook.
 */
#include "services/glue/standart_app_rater.h"

#include "menus/popups/popup_controller.h"
#include "services/rater/session_info.h"

namespace game {

using Zanth::Rater::Example::SessionInfo;

void StandartAppRaterNew::ResumeInterruptedFlow() {
  OnCloseApprater.Fire();
  // Emptied once fired, so an interrupted action is not run again when a later prompt closes.
  OnCloseApprater.Clear();
}

void StandartAppRaterNew::Init() {
  // The getters are lambdas, so each counter is read when the prompt asks for it, not frozen at
  // Init.
  StandardRaterCore::Init({.sessionGetter = [] { return SessionInfo::Session; },
                           .gameCounterGetter = [] { return SessionInfo::GameCounter; },
                           .gameBalanceGetter = [] { return SessionInfo::GameBalance; },
                           .wonInARowGetter = [] { return SessionInfo::WonInARow; },
                           .canLaunchWindowFunc = CanShowRaterWindow,
                           .launchWindowAction = ShowRaterWindow});
  SetAnalyticsAction(ReportToAnalytics);
}

bool StandartAppRaterNew::CanShowRaterWindow() {
  return PopupController::instance && PopupController::instance->AppRater;
}

// Needs a live popup controller, which CanShowRaterWindow checks.
void StandartAppRaterNew::ShowRaterWindow() { PopupController::instance->ShowAppRater(); }

}  // namespace game
