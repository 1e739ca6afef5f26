/*
 * Shows the gun in focus and carries out what the player does with it. IDFocus is the shared
 * state: the gun list sets it through UpdateDesc, the buttons act on it, and UpdateStats redraws
 * from it. A purchase goes through Offer to the popup, and on confirmation its action changes the
 * gun, debits the balance and redraws. Ammunition skips the question and is paid for at once.
 */
#include "menus/weapons/weapon_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "menus/weapons/equip_gun_controller.h"
#include "menus/weapons/gun_desc.h"
#include "menus/weapons/gun_swipe.h"
#include "menus/weapons/weapon_buttons.h"
#include "menus/weapons/weapon_statistics_controller.h"
#include "platform/preferences.h"

namespace game {
namespace {

using enum CurrencyEnum;

constexpr const char* kBuyQuestion = "Are you sure you want to buy?";
constexpr int kPickGunPage = 2;

bool CanBeUpgraded(int gun) {
  return GunData::GetGunUpgradeLv(gun) < GunData::GetGunUpgradeCount(gun);
}

// Cost 0 is the gun itself and cost n is the upgrade to level n, so a gun at level 2 asks for cost
// 3. At full level there is no next cost, which is why ShowFigures tests first and ShowButtons
// hides the upgrade button.
int UpgradePrice(int gun) { return GunData::GetGunCost(gun, GunData::GetGunUpgradeLv(gun) + 1); }

bool IsEquipped(int gun) {
  // A gun stored as secondary doesn't count as equipped while the second slot is locked.
  return gun == GunData::GetPrimaryWeapon() ||
         (gun == GunData::GetSecondaryWeapon() && GunData::SecondaryGunIsUnlocked());
}

}  // namespace

bool WeaponController::IsWorthCooling() {
  const int capacity = GunData::GetGunOVERHEAT(IDFocus, 0);
  // Doubling the heat avoids rounding the half down: heat 2 of 5 gives 4 >= 5, which fails, while
  // 5 / 2 would have let it pass. A gun with no heat capacity is never worth cooling.
  return capacity > 0 && 2 * GunData::GetGunOVERHEATED(IDFocus) >= capacity;
}

float WeaponController::Show() {
  ShowHideSound->Play();
  equipGunController->Owner()->SetActive(false);
  UpdateStats();
  kLeftSlide.Open(LeftBook);
  kRightSlide.Open(RightBook);
  Fade->SetActive(true);
  MenuController::TurnTutorialTo(kPickGunPage);
  return BookSlide::kSeconds;
}

float WeaponController::Hide() {
  ShowHideSound->Play();
  // A popup may have taken the slot panel's closer from the back key.
  equipGunController->Owner()->SetActive(false);
  kLeftSlide.Close(LeftBook);
  kRightSlide.Close(RightBook);
  Fade->SetActive(false);
  return BookSlide::kSeconds;
}

void WeaponController::GoToWeapon(int ID) {
  IDFocus = ID;
  gunSwipe->SetFocus(ID);
  menuController->ShowWeaponPane();
}

void WeaponController::UpdateDesc(int ID, const engine::Sprite& sprite) {
  gunDesc->UpdateDesc(ID, sprite);
  // Must come before UpdateStats, which draws everything for IDFocus and would otherwise show the
  // previous gun's figures.
  IDFocus = ID;
  UpdateStats();
}

void WeaponController::UpdateStats() {
  upperBarcontroller->UpdateStats();
  statisticsController->SetStats(IDFocus);
  gunDesc->UpdateStars(IDFocus);
  coolDownWeaponButton->UpdateCoolDown();
  ShowButtons();
  ShowFigures();
  // Redraws the locks without touching the focus, so the refresh that Focus sets off doesn't lead
  // back into Focus.
  gunSwipe->UpdateData();
}

void WeaponController::ShowButtons() {
  const bool bought = GunData::GunIsBought(IDFocus);
  const bool levelReached = Global::Lvl() >= GunData::GetGunLevelLock(IDFocus);
  const bool equipped = bought && IsEquipped(IDFocus);
  IsPremium->SetActive(GunData::GunIsPremium(IDFocus));
  Locked->SetActive(!bought);
  // A gun not yet bought shows just one of the two unlock buttons. With a level lock of 8, level 7
  // offers it for gold and level 8 for normal coins.
  UnlockButton->SetActive(!bought && levelReached);
  UnlockGoldButton->SetActive(!bought && !levelReached);
  Equipped->SetActive(equipped);
  UnequipButton->SetActive(equipped);
  EquipButton->SetActive(bought && !equipped);
  UpgradeButton->SetActive(bought && CanBeUpgraded(IDFocus));
  AmmoButton->SetActive(bought);
}

void WeaponController::ShowFigures() {
  Ammo->text = std::to_string(GunData::GetGunAmmo(IDFocus));
  Lv->text = fmt::format("at Lv. {}", GunData::GetGunLevelLock(IDFocus));
  // At full level the old text stays, unseen, because the same test hides the upgrade button.
  if (CanBeUpgraded(IDFocus)) UpgradeCost->text = std::to_string(UpgradePrice(IDFocus));
  UnlockGoldCost->text = std::to_string(GunData::GetGunGoldUnlock(IDFocus));
  UnlockCost->text = std::to_string(GunData::GetGunCost(IDFocus, 0));
  AmmoCost->text = std::to_string(GunData::GetGunAmmmoCost(IDFocus));
}

engine::Action WeaponController::GoToShop() {
  return WhileAlive([this] { menuController->ShowShop(""); });
}

void WeaponController::Offer(CurrencyEnum currency, int price, engine::Task action,
                             std::string question) {
  // The action runs only when the player answers, which may be after this pane has gone, so it is
  // tied to the pane's life.
  popupController->Offer({currency, price, WhileAlive(action), std::move(question), GoToShop()});
}

void WeaponController::UnlockWeapon() {
  Offer(NormalCoins, GunData::GetGunCost(IDFocus, 0), &WeaponController::UnlockWeaponAction,
        kBuyQuestion);
  UpdateStats();
}

void WeaponController::UnlockWeaponAction() {
  // Spans the whole action, so that the gun and its payment belong to one transaction. The other
  // purchase actions do the same.
  const platform::Preferences::Transaction together;

  GunData::GunBuy(IDFocus);
  Global::DebitBalance(NormalCoins, GunData::GetGunCost(IDFocus, 0));
  UpdateStats();
  // During the tutorial the slot panel is left to the equip button, which also turns the tutorial
  // to its page.
  if (!MenuController::IsTutorial) EquipWeapon();
}

void WeaponController::UnlockGoldWeapon() {
  Offer(GoldCoins, GunData::GetGunGoldUnlock(IDFocus), &WeaponController::UnlockGoldWeaponAction,
        kBuyQuestion);
}

void WeaponController::UnlockGoldWeaponAction() {
  const platform::Preferences::Transaction together;

  GunData::GunBuy(IDFocus);
  Global::DebitBalance(GoldCoins, GunData::GetGunGoldUnlock(IDFocus));
  // Ends in UpdateStats, so no separate refresh is needed here.
  EquipWeapon();
}

void WeaponController::UpgradeWeapon() {
  Offer(NormalCoins, UpgradePrice(IDFocus), &WeaponController::UpgradeWeaponAction,
        "Are you sure you want to upgrade?");
  UpdateStats();
}

void WeaponController::UpgradeWeaponAction() {
  const platform::Preferences::Transaction together;

  // Read before the level goes up. From level 1 the price is cost 2; once the level is raised, the
  // same call would give cost 3.
  const int price = UpgradePrice(IDFocus);
  GunData::SetGunUpgradeLv(IDFocus, GunData::GetGunUpgradeLv(IDFocus) + 1);
  Global::DebitBalance(NormalCoins, price);
  UpdateStats();
}

void WeaponController::CoolDownWeapon() {
  // The button can be tapped even when it isn't pulsing, so the heat is checked here too.
  if (!IsWorthCooling()) return;
  money_ = GunData::GetGunOVERHEATCost(IDFocus, 0);
  Offer(NormalCoins, money_, &WeaponController::CoolDownWeaponAction,
        "Are you sure\n you want to cool down?");
}

void WeaponController::CoolDownWeaponAction() {
  const platform::Preferences::Transaction together;

  // Charges the amount the player agreed to, since asking for the cost again could give another
  // figure.
  Global::DebitBalance(NormalCoins, money_);
  GunData::SetGunOVERHEATED(IDFocus, 0);
  UpdateStats();
}

bool WeaponController::AmmoWeapon() {
  const int price = GunData::GetGunAmmmoCost(IDFocus);
  // A balance equal to the price is enough, and leaves nothing over.
  const bool canPay = Global::GetCurency(NormalCoins) >= price;
  if (canPay) {
    const platform::Preferences::Transaction together;
    Global::DebitBalance(NormalCoins, price);
    GunData::BuyCS(IDFocus);
  } else {
    popupController->ShowBuyItemNoEnoughtNormalPopup(price, GoToShop(), {});
  }
  UpdateStats();
  return canPay;
}

void WeaponController::EquipWeapon() {
  equipGunController->Owner()->SetActive(true);
  // The slots may have changed since the panel was last open, for instance through UnequipWeapon.
  equipGunController->UpdateView();
  UpdateStats();
  // Lets the back key close the panel; X clears this again when it runs.
  Global::BackAction = equipGunController->WhileAlive(&EquipGunController::X);
}

void WeaponController::UnequipWeapon() {
  if (GunData::GetPrimaryWeapon() == IDFocus) GunData::SetPrimaryWeapon(0);
  // Not an else, so a gun held in both slots leaves both. Gun 0 marks a slot as empty.
  if (GunData::GetSecondaryWeapon() == IDFocus) GunData::SetSecondaryWeapon(0);
  UpdateStats();
}

}  // namespace game
