/*
 * Runs the mercenary pane: it loads the records, draws the one in focus and carries out purchases
 * and hiring. InitMercenary copies levels and stats into the records, and UpdateMercenary redraws
 * from them, so a changed level needs both, in that order. Unlocks and upgrades pass through Ask,
 * whose popup gets the matching Confirm method as its callback. Those methods store the change and
 * then call Pay, which debits, redraws and refreshes the top bar. Hiring and dismissing cost
 * nothing and skip the popup.
 */
#include "menus/mercenary/mercenary_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "menus/mercenary/mercenary_actions.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "platform/preferences.h"

namespace game {
namespace {

using enum CurrencyEnum;

constexpr const char* kUnlockQuestion = "Are you sure you want to \n unlock?";
constexpr const char* kUpgradeQuestion = "Are you sure you want to \n upgrade?";
constexpr float kUnfocusedAlpha = 0.5f;

bool CanImprove(const Mercenary& mercenary) {
  return mercenary.Upgrade < MercenaryData::kLastLevel;
}

}  // namespace

float MercenaryController::Show() {
  ShowHideAudio->Play();
  kSlide.Open(RightBook);
  Model->SetActive(true);
  Fade->SetActive(true);
  // The records are loaded on each opening, before the redraw that reads them.
  InitMercenary();
  UpdateMercenary();
  return 0;
}

float MercenaryController::Hide() {
  ShowHideAudio->Play();
  kSlide.Close(RightBook);
  Model->SetActive(false);
  Fade->SetActive(false);
  return 0;
}

void MercenaryController::SetFocus(MercenaryEnum mercenary) {
  MercenaryFocus = mercenary;
  UpdateMercenary();
}

void MercenaryController::InitMercenary() {
  // Ids start at 1, so the record at index 0 has ID 1. That leaves 0 free to mean nobody, as
  // FreeMercenary uses it.
  int id = 0;
  for (Mercenary& mercenary : mercenarys) {
    mercenary.ID = ++id;
    const int level = mercenary.Upgrade = MercenaryData::GetMercenaryUpgradeLv(id);
    mercenary.proficiency = MercenaryData::GetProfiency(id, level);
    mercenary.headshots = MercenaryData::GetHeadShot(id, level);
    mercenary.survive = MercenaryData::GetSurvive(id, level);
    mercenary.damage = MercenaryData::GetDamage(id, level);
    mercenary.frate = MercenaryData::GetFRate(id, level);
    mercenary.skill = MercenaryData::GetMercenarySkillPower(id, level);
  }
}

void MercenaryController::UpdateMercenary() {
  UpdatePortraits();
  mercenaryDesc->SetStats(Focused());
  UpdatePrices();
  UpdateButtons();
}

void MercenaryController::UpdatePortraits() {
  for (const auto& photo : {Mercenary1, Mercenary2, Mercenary3, Mercenary4, Mercenary5}) {
    // The enum value serves as an index from 0, while the tables want the record's ID, which is
    // one higher.
    const int place = int(photo->mercenaryEnum);
    const bool focused = photo->mercenaryEnum == MercenaryFocus;
    photo->MercenaryPlaceHolder->color = engine::kWhite.WithAlpha(focused ? 1 : kUnfocusedAlpha);
    photo->Lock->SetActive(!MercenaryData::MercenaryIsBought(mercenarys[place].ID));
    Models[place]->SetActive(focused);
  }
}

void MercenaryController::UpdatePrices() {
  const Mercenary& mercenary = Focused();
  MercenaryUnlockCost_ = MercenaryData::GetMercenaryCost(mercenary.ID, 0);
  MercenaryGoldUnlockCost_ = MercenaryData::GetMercenaryGoldUnlock(mercenary.ID);
  // The last level has no next price to look up. The cost keeps its former value then, and
  // UpdateButtons hides the upgrade button.
  if (CanImprove(mercenary)) {
    MercenaryUpgradeCost_ = MercenaryData::GetMercenaryCost(mercenary.ID, mercenary.Upgrade + 1);
  }
  UnlockPrice->text = std::to_string(MercenaryUnlockCost_);
  GoldUnlockPrice->text = std::to_string(MercenaryGoldUnlockCost_);
  UpgradePrice->text = std::to_string(MercenaryUpgradeCost_);
  UnlockLv->text = fmt::format("at Lv. {}", MercenaryData::GetMercenaryLevelLock(mercenary.ID));
}

void MercenaryController::UpdateButtons() {
  const int id = Focused().ID;
  const bool open = Global::Lvl() >= kOpeningLevel;
  const bool owned = MercenaryData::MercenaryIsBought(id);
  const bool hired = MercenaryData::MercenaryHired() == id;
  // Below the mercenary's own level gold is the only way to unlock it, and from that level on only
  // normal coins are. With a lock at 10, a player at 7 sees the gold button and one at 10 the
  // ordinary one.
  const bool early = Global::Lvl() < MercenaryData::GetMercenaryLevelLock(id);

  MercenaryLocked->SetActive(!open);
  mercenaryDesc->Owner()->SetActive(open);
  ButtonUnlock->SetActive(open && !owned && !early);
  ButtonGoldUnlock->SetActive(open && !owned && early);
  ButtonUpgrade->SetActive(open && owned && CanImprove(Focused()));
  // Hire and dismiss exclude each other, and both require ownership.
  ButtonHire->SetActive(open && owned && !hired);
  ButtonFree->SetActive(open && owned && hired);
}

void MercenaryController::UnlockMercenary() {
  Ask(NormalCoins, MercenaryUnlockCost_, kUnlockQuestion,
      &MercenaryController::UnlockMercenaryConfirm);
}

void MercenaryController::GoldUnlockMercenary() {
  Ask(GoldCoins, MercenaryGoldUnlockCost_, kUnlockQuestion,
      &MercenaryController::GoldUnlockMercenaryConfirm);
}

void MercenaryController::UpgradeMercenary() {
  Ask(NormalCoins, MercenaryUpgradeCost_, kUpgradeQuestion,
      &MercenaryController::UpgradeMercenaryConfirm);
}

void MercenaryController::Ask(CurrencyEnum currency, int price, const char* question,
                              engine::Task confirm) {
  // The price in the offer is a copy, while the Confirm methods read the cost member when they
  // run.
  menuController->popupController->Offer({currency, price, WhileAlive(confirm), question});
}

void MercenaryController::Enlist(CurrencyEnum currency, int price) {
  // Lives to the end of the method, so it spans both the purchase and the debit.
  const platform::Preferences::Transaction together;

  MercenaryData::MercenaryBuy(Focused().ID);
  Pay(currency, price);
}

void MercenaryController::UpgradeMercenaryConfirm() {
  const platform::Preferences::Transaction together;

  MercenaryData::SetMercenaryUpgradeLv(Focused().ID, Focused().Upgrade + 1);
  // Reloads the new level and its stats before Pay redraws the pane. The cost member still holds
  // the price of the step just bought, because only the redraw inside Pay replaces it. Redrawing
  // before the payment would charge for the following level.
  InitMercenary();
  Pay(NormalCoins, MercenaryUpgradeCost_);
}

void MercenaryController::Pay(CurrencyEnum currency, int price) {
  Global::DebitBalance(currency, price);
  UpdateMercenary();
  menuController->upperBarcontroller->UpdateStats();
}

void MercenaryController::HireMercenary() {
  MercenaryData::MercenaryHire(Focused().ID);
  UpdateMercenary();
}

void MercenaryController::FreeMercenary() {
  const platform::Preferences::Transaction together;

  MercenaryData::MercenaryHire(0);
  UpdateMercenary();
}

}  // namespace game
