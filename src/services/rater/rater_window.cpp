/*
 * Runs the rating popup, which shows one of three stages at a time and passes the player's answer
 * on to the rater. In the stages, a rating or a sent message sets isRateAction_, and TryClaim pays
 * whatever the variant offers and then closes. Closing hides the prompt and resumes the flow that
 * it interrupted. The button classes at the end answer the rater directly, with no stages and no
 * payment.
 */
#include "services/rater/rater_window.h"

#include <algorithm>
#include <string>

#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "foundation/event_extensions.h"
#include "foundation/global.h"
#include "menus/popups/popup_controller.h"
#include "menus/sharing/share_plugin.h"
#include "menus/upper_barcontroller.h"
#include "platform/preferences.h"
#include "services/glue/standart_app_rater.h"

namespace game {
namespace {

using Rater = StandartAppRaterNew;

constexpr float kRewardStageDelay = 1;

bool IsRewarded() { return Rater::GetKind() != 0; }

/// The amounts are downloaded, and no document may take money from the player.
int Payable(int amount) { return IsRewarded() ? std::max(amount, 0) : 0; }

// An amount of 0 hides the badge, so the plain variant, for which Payable gives 0, shows none.
void ShowAmount(RaterWindow::Object badge, RaterWindow::Label label, int amount) {
  badge->SetActive(amount > 0);
  label->text = std::to_string(amount);
}

void HidePrompt() {
  PopupController::instance->AppRater->SetActive(false);
  Global::BackAction = nullptr;
}

// HidePrompt is separate because the thanks button hides the prompt at once but leaves the
// resuming to its info popup.
void ClosePrompt() {
  HidePrompt();
  Rater::ResumeInterruptedFlow();
}

}  // namespace

std::array<RaterWindow::StageParts, 3> RaterWindow::Stages() const {
  return {{{windowRate, softGO, hardGO, softReward, hardReward},
           {windowFeedback, feedbackSoftGO, feedbackHardGO, feedbackSoftReward, feedbackHardReward},
           {windowRateReward, rateSoftGO, rateHardGO, rateSoftReward, rateHardReward}}};
}

void RaterWindow::ShowPopup(Stage stage) {
  // Stage counts from 1 and the array from 0, so Feedback, which is 2, picks index 1.
  const StageParts parts = Stages().at(int(stage) - int(Stage::Rate));
  // The stages have separate objects, so the one shown before would stay up beside the new one if
  // it were not switched off first.
  DeactiveAll();
  parts.window->SetActive(true);
  ShowAmount(parts.softBadge, parts.softAmount, Payable(Rater::GetSoft()));
  ShowAmount(parts.hardBadge, parts.hardAmount, Payable(Rater::GetHard()));
  plainControls->SetActive(!IsRewarded());
  rewardedControls->SetActive(IsRewarded());
}

void RaterWindow::DeactiveAll() {
  for (const StageParts& parts : Stages()) {
    for (const Object& part : {parts.window, parts.softBadge, parts.hardBadge}) {
      part->SetActive(false);
    }
  }
}

void RaterWindow::Rate() {
  // From here on CloseAction no longer counts as putting the rating off.
  isRateAction_ = true;
  Rater::Instance()->HighAction();
  Invoke(&RaterWindow::ShowRewardsPopup, kRewardStageDelay);
}

void RaterWindow::SubmitFeedBack() {
  const std::string& feedback = userFeedBack->Value();
  if (feedback.empty()) return;
  SharePlugin::Share(Rater::GetMail(), "User Feedback", feedback, "", /*emailAppsOnly=*/true);
  Rater::Instance()->LowAction();
  isRateAction_ = true;
  TryClaim();
}

void RaterWindow::TryClaim() {
  // Lives to the end of the method, so it spans both credits, the bar's update and the closing.
  const platform::Preferences::Transaction together;

  // A downloaded amount of -50 credits 0, and so does any amount in the plain variant.
  Global::CreditBalance(CurrencyEnum::NormalCoins, Payable(Rater::GetSoft()));
  Global::CreditBalance(CurrencyEnum::GoldCoins, Payable(Rater::GetHard()));
  UpperBarcontroller::UpdateUpperBarStats();
  CloseAction();
}

void RaterWindow::CloseAction() {
  if (!isRateAction_) Rater::Instance()->NoAction();
  ClosePrompt();
}

float RateAppButton::Clicked() {
  PopupController::SetRateGame(true);
  Rater::Instance()->HighAction();
  EventExtensions::Fire(GoRate);
  return 0;
}

void RateAppButton::OnResume() {
  // The app can resume for other reasons while the popup is up, so it closes only once RateGame is
  // set, which Clicked does before the review page opens.
  if (IsLive() && PopupController::RateGame()) ClosePrompt();
}

float LaterButton::Clicked() {
  Rater::Instance()->NoAction();
  ClosePrompt();
  return 0;
}

float AppRaterThanksButton::Clicked() {
  HidePrompt();
  PopupController::instance->ShowInfoPopup("Thanks for rate.", Rater::ResumeInterruptedFlow);
  Rater::Instance()->LowAction();
  PopupController::SetRateGame(true);
  return 0;
}

}  // namespace game
