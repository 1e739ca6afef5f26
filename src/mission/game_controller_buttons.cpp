// How a mission answers the back key and the HUD's buttons.

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/global.h"
#include "foundation/sounds.h"
#include "foundation/tables/gun_data.h"
#include "menus/bank/buy_silver_hud_controller.h"
#include "menus/menu_controller.h"
#include "menus/sharing/share_popup.h"
#include "mission/consumables/medkit_button.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/hud/buy_item_hud_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/player/player_controller.h"
#include "platform/preferences.h"

namespace game {
namespace {

// These three pages, like the other page constants, are passed to MenuController::AdvanceTutorial
// by the action that each lesson teaches.
constexpr int kPausePage = 19;
constexpr int kSensitivityPage = 20;
constexpr int kResumePage = 21;

}  // namespace

// The key goes to the topmost thing that can answer it, so the order of the tests is the rule
// here: the share popup, a registered back action, the shop panels, the pause panel, and last a
// new pause.
bool GameController::HandleBackKey() {
  if (!engine::input::BackPressed()) return true;
  if (!MenuController::BackButtonActive) return false;
  if (sharePopup && sharePopup->Owner()->IsActive()) {
    sharePopup->Owner()->SetActive(false);
    return false;
  }

  // A registered action outranks the shop and the pause panel. During a cutscene this makes the
  // key run SkipIntroOutro instead of opening the pause panel over it.
  if (Global::BackAction) {
    Global::RunBackAction();
  } else if (IsShopShowing()) {
    guicontroller->InGameShop->SetActive(false);
    buySilverHUDController->Owner()->SetActive(false);
    buyItemHUDController->Owner()->SetActive(false);
    engine::time::SetScale(1);
  } else if (guicontroller->PauseButton->IsActive()) {
    ResumeButton();
  } else {
    PauseButton();
  }
  return true;
}

bool GameController::IsShopShowing() const {
  return guicontroller->InGameShop->IsActive() || buySilverHUDController->Owner()->IsActive() ||
         buyItemHUDController->Owner()->IsActive();
}

void GameController::PauseButton() {
  // With a shop panel open a pause would stack a second panel on it, and closing either one would
  // set the time scale back to 1 under the other.
  if (isPause || IsShopShowing()) return;
  MenuController::AdvanceTutorial(kPausePage);
  engine::time::SetScale(0);
  guicontroller->PauseButton->SetActive(true);
}

void GameController::ResumeButton() {
  MenuController::AdvanceTutorial(kSensitivityPage);
  MenuController::AdvanceTutorial(kResumePage);
  // While the grenade hint is still up, the time scale is left alone, so that closing the pause
  // panel does not start the fight beneath the hint.
  if (!GrenadeHint->IsActive()) engine::time::SetScale(1);
  guicontroller->PauseButton->SetActive(false);
}

void GameController::ExitButton() {
  if (HasStopped()) return;
  if (MenuController::IsTutorial) {
    ExitPopup->SetActive(true);
    Global::BackAction = WhileAlive([this] { ExitPopup->SetActive(false); });
    return;
  }
  // StoreStatistics records whatever HP holds when the mission is settled, so it is zeroed before
  // giving up.
  playercontroller->HP = 0;
  GiveUp();
}

void GameController::ReviveOk() {
  // Lives until the function returns, so the debit is stored together with anything that the
  // revival stores.
  const platform::Preferences::Transaction together;

  Global::DebitBalance(CurrencyEnum::GoldCoins, kRevivePrice);
  playercontroller->FreeGrenade();
  playercontroller->Revive();
  engine::time::SetScale(1);
  Revive->SetActive(false);
}

void GameController::ReviveCancel() { GiveUp(); }

void GameController::Reload() {
  if (const auto gun = playercontroller->GunInHand()) gun->ForceReload();
}

void GameController::BuyAmmo() {
  const auto gun = playercontroller->GunInHand();
  if (gun && engine::time::Scale() > 0) gun->BuyAmmo();
}

std::optional<int> GameController::SkipOverheat() {
  const auto gun = playercontroller->GunInHand();
  if (!gun) return std::nullopt;
  // A gun counts its heat in its own field while firing, so the table is brought up to date before
  // it is asked for the price.
  GunData::SetGunOVERHEATED(gun->ID, gun->OVERHEATED);
  const int price = GunData::GetGunOVERHEATCost(gun->ID, 0);
  if (Global::GetCurency(CurrencyEnum::NormalCoins) < price) return std::nullopt;

  const platform::Preferences::Transaction together;
  Global::DebitBalance(CurrencyEnum::NormalCoins, price);
  // The table is cleared first because UpdateOverHeat reads the heat back from it. In the other
  // order the gun would stay hot after being paid for.
  GunData::SetGunOVERHEATED(gun->ID, 0);
  gun->UpdateOverHeat();
  return price;
}

void GameController::HealMercenary() { playercontroller->MedkitGO->HealMerc(); }

void GameController::PlayLowHpSound() { PlayOneOf(LowHpSound); }

}  // namespace game
