/*
 * Switches the menu between its base view and one open pane at a time. The Show methods end in
 * Request, which starts SwitchPane as a routine. That hides the old pane, waits the seconds its
 * Hide returns, then shows the new one. LockAction_ is held throughout, so a request made
 * meanwhile is dropped, not queued. An empty pane reference stands for the base view.
 */
#include "menus/menu_controller.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "menus/loading/loader.h"
#include "menus/pane.h"
#include "menus/popups/popup_controller.h"
#include "menus/shop/shop_controller.h"
#include "mission/input/clicker.h"
#include "mission/tutorial/tutorial_controller.h"
#include "progression/loadout/mission_armory.h"
#include "services/glue/standart_app_rater.h"

namespace game {
namespace {

constexpr const char* kMenuRatingTrigger = "show_apprater_2";
constexpr const char* kLoadoutRatingTrigger = "show_apprater_3";
constexpr int kLoadoutPage = 13;

/// Under a page of the tutorial the prompt could not be answered.
bool TryShowRating(const char* trigger) {
  return !MenuController::IsTutorial && StandartAppRaterNew::Instance()->Show(trigger);
}

}  // namespace

// The step event goes out only when the page changes, so setting the current page again reports
// nothing.
void MenuController::SetTutorialPage(int page) {
  if (page != tutorialPage_) TutorialController::EventStep(page);
  tutorialPage_ = page;
}

void MenuController::TurnTutorialTo(int page) {
  if (IsTutorial) SetTutorialPage(page);
}

// A call with 20 turns page 20 to 21 and does nothing on another page, so a repeated action cannot
// skip ahead.
void MenuController::AdvanceTutorial(int from) {
  if (tutorialPage_ == from) TurnTutorialTo(from + 1);
}

void MenuController::OfferRating() { TryShowRating(kMenuRatingTrigger); }

void MenuController::ShowMissionArmory() {
  TurnTutorialTo(kLoadoutPage);
  if (LockAction_) return;
  if (TryShowRating(kLoadoutRatingTrigger)) {
    // With the prompt up, the armory is requested only from its close event, so the two do not
    // overlap.
    StandartAppRaterNew::OnCloseApprater.Subscribe(this, [this] { Request(MissionArmory); });
  } else {
    Request(MissionArmory);
  }
}

void MenuController::ShowShop(const std::string& msg) {
  ShopController::Msg = msg;
  Request(shopController);
}

void MenuController::ShowShopBank(const std::string& msg) {
  // Read before ShowShop, whose own request may take the lock. Read afterwards, it could not tell
  // a dropped request from an accepted one.
  const bool wasLocked = LockAction_;
  ShowShop(msg);
  if (!wasLocked && ShopController::instance) ShopController::instance->SwitchMenu(ShopEnum::BANK);
}

void MenuController::HideCurrent() {
  if (Currentpane_) {
    Request({});
  } else {
    popupController->ShowExitPopup();
  }
}

void MenuController::GoBack() {
  if (!Global::RunBackAction()) HideCurrent();
}

int MenuController::GetBoostCount(BoostEnum boost) const {
  return MissionArmory->Get<game::MissionArmory>()->GetBoost(boost)->GetCount();
}

void MenuController::Request(Object pane) {
  if (!LockAction_) StartRoutine(SwitchPane(pane));
}

engine::Routine MenuController::SwitchPane(Object pane) {
  // Leaves before the lock is taken, so asking for the open pane has no effect.
  if (pane == Currentpane_) co_return;
  LockAction_ = true;
  if (Currentpane_) co_await engine::Seconds(Currentpane_->Get<IPane>()->Hide());
  Currentpane_ = pane;
  if (pane) {
    co_await engine::Seconds(pane->Get<IPane>()->Show());
  } else {
    OfferRating();
  }
  LockAction_ = false;
}

void MenuController::Update() {
  if (IsTutorial && tutorialPage_ <= kLoadoutPage) ShowTutorialPage();
  OptionsButton->SetActive(!Currentpane_);
  BackButton->SetActive(bool(Currentpane_));
  if (engine::input::BackPressed()) TakeBackKey();
}

void MenuController::ShowTutorialPage() {
  for (int page = 0; page < std::ssize(TutorialPages); ++page) {
    TutorialPages[page]->SetActive(page == tutorialPage_);
  }
}

void MenuController::TakeBackKey() {
  if (Clicker::lockTime != 0 || !BackButtonActive || engine::Find<Loader>()) return;
  if (IsTutorial) {
    popupController->ShowExitPopup();
  } else {
    GoBack();
  }
}

}  // namespace game
