/*
 * Opens and closes the shop's book and switches its tabs. Show starts on the bank and either
 * slides the two halves in or, when the first-purchase bonus is due, brings in its panel instead.
 * The back key then slides that panel away, and Show runs a second time to open the book.
 */
#include "menus/shop/shop_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "foundation/global.h"
#include "menus/bank/bank_items_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr TabStyle kTabs{.chosenScale = 1.15f};

}  // namespace

float ShopController::Show() {
  ShowHideSound->Play();
  if (IsBonusPanelDue()) {
    ShowBonusPanel();
  } else {
    kLeftSlide.Open(LeftBook);
    kRightSlide.Open(RightBook);
  }
  SwitchMenu(ShopEnum::BANK);
  Fade->SetActive(true);
  return BookSlide::kSeconds;
}

float ShopController::Hide() {
  Msg.clear();
  ShowHideSound->Play();
  Fade->SetActive(false);
  kLeftSlide.Close(LeftBook);
  kRightSlide.Close(RightBook);
  return BookSlide::kSeconds;
}

void ShopController::SwitchMenu(ShopEnum tab) {
  Shopenum = tab;
  ShopUpdate();
}

void ShopController::ShopUpdate() {
  // The contents are all switched off first, so the chosen tab's is the only one left on,
  // whichever was open before.
  OffAllMenu();
  kTabs.Show(ItemIco, ItemsMenu, Shopenum == ShopEnum::ITEMS);
  kTabs.Show(BoostIco, BoostMenu, Shopenum == ShopEnum::BOOSTS);
  kTabs.Show(BankIco, BankMenu, Shopenum == ShopEnum::BANK);
  if (Shopenum == ShopEnum::BANK) bankItemsController->Show();
}

void ShopController::OffAllMenu() {
  for (const Object& content : {ItemsMenu, BoostMenu, BankMenu}) content->SetActive(false);
}

bool ShopController::IsBonusPanelDue() const {
  return ShowFPB && !FirstPurchaseBonusShow_ && !Global::FirstPurchaseBonusRewarded();
}

void ShopController::ShowBonusPanel() {
  ShowFPB = false;
  // Set before the panel leaves, so that the second Show finds no panel due and opens the book.
  // Nothing resets it, so a controller shows the panel at most once.
  FirstPurchaseBonusShow_ = true;
  Global::BackAction =
      WhileAlive([this] { PutBonusAway(WhileAlive(&ShopController::ShowIfStillOpen)); });
  tween::MoveTo(FirstPurchaseBonus, engine::Vec3(0), {.time = 0.8f, .ease = Ease::OutCubic});
}

void ShopController::PutBonusAway(engine::Action afterwards) {
  tween::MoveTo(FirstPurchaseBonus, kBonusAway,
                {.time = 0.6f, .ease = Ease::OutCubic, .onComplete = std::move(afterwards)});
}

/// A second press of the back key may have closed the pane while the panel was sliding away.
void ShopController::ShowIfStillOpen() {
  // Show turns Fade on and Hide turns it off, so it tells whether the pane is still open.
  if (Fade->IsActive()) Show();
}

}  // namespace game
