/*
 * Turns taps on the loadout into actions, each button through its own Act. Boost, weapon, armour
 * and play buttons hand the request to the armory. Slot and supply buttons ask through a popup
 * first, and their confirmation stores the purchase together with its price before the armory and
 * the upper bar are refreshed.
 */
#include "progression/loadout/loadout_buttons.h"

#include "engine/core/time.h"
#include "foundation/global.h"
#include "foundation/tables/boost_data.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "platform/preferences.h"
#include "progression/loadout/mission_armory.h"

namespace game {
namespace {

using enum CurrencyEnum;

constexpr float kDoubleTapSeconds = 0.3f;
constexpr int kFirstSlotPrice = 5;
constexpr int kGrenadePrice = 4;
constexpr int kMedkitPrice = 3;
constexpr int kFirstMissionPage = 14;

// Below this level the armour buttons stay on the pane but their taps do nothing.
bool HasArmor() { return Global::Lvl() >= MissionArmory::kArmorLevel; }

}  // namespace

void BoostButton::Update() { DoubleClick_ = std::max(0.f, DoubleClick_ - engine::time::Delta()); }

void BoostButton::Act(MissionArmory& armory) {
  // The first tap has already selected this boost, so the armory needs no argument here. The timer
  // belongs to the button, so quick taps on two different boosts do not make a double tap.
  if (DoubleClick_ > 0) return armory.BoostDoubleClick();
  DoubleClick_ = kDoubleTapSeconds;
  armory.SetBoost(boostenum, texture);
}

void EquipBoostButton::Act(MissionArmory& armory) { armory.EquipBoost(); }

void BuyBoostButton::Act(MissionArmory& armory) { armory.BuyBoost(); }

// The halving comes after the shift and rounds down: slots 0, 1, 2 and 3 cost 2, 5, 10 and 20.
int UnequipBoost::UnlockPrice() const { return (kFirstSlotPrice << slot) / 2; }

void UnequipBoost::Act(MissionArmory& armory) {
  if (BoostData::GetBoostSlotUnlocked(slot)) return armory.UnequipBoost(slot);
  armory.popupcontroller->Offer({GoldCoins, UnlockPrice(),
                                 WhileAlive(&UnequipBoost::UnlockBoostSlot),
                                 "Unlock extra boost slot?"});
}

void UnequipBoost::UnlockBoostSlot() {
  // Keeps the unlocked slot and its price in one save, so that neither is stored alone.
  const platform::Preferences::Transaction together;

  BoostData::BoostSlotUnlock(slot);
  Global::DebitBalance(GoldCoins, UnlockPrice());
  missionarmory->BoostSlotUpdate();
  missionarmory->upperBarcontroller->UpdateStats();
}

void SupplyButton::Act(MissionArmory& armory) {
  PopupController& popups = *armory.popupcontroller;
  // A player short of gold is asked, in the same words as a buyer, whether to go to the bank.
  if (Global::GetCurency(GoldCoins) < price) {
    return popups.ShowBuyItemGoldPopup(price, WhileAlive([&popups] { popups.GoToShop(); }), {},
                                       PopupController::kNotEnoughGold);
  }
  popups.ShowBuyItemGoldPopup(price, WhileAlive([this] { Buy(); }), {}, question_);
}

void SupplyButton::Buy() {
  const platform::Preferences::Transaction together;

  Global::DebitBalance(GoldCoins, price);
  // This is the function that the derived class gave its constructor, AddGrenades or AddMedkits,
  // so one Buy serves both.
  stock_(1);
  missionarmory->upperBarcontroller->UpdateStats();
  missionarmory->BoostUpdate();
}

BuyOneGrenade::BuyOneGrenade()
    : SupplyButton(kGrenadePrice, "Are you sure you\n want buy Grenade?\n It will cost",
                   Global::AddGrenades) {}

BuyOneMedKit::BuyOneMedKit()
    : SupplyButton(kMedkitPrice, "Are you sure you\n want buy Medkit?\n It will cost",
                   Global::AddMedkits) {}

void ArmorRepair::Act(MissionArmory& armory) {
  if (HasArmor()) armory.ArmorRepair();
}

void ArmorUpgrade::Act(MissionArmory& armory) {
  if (HasArmor()) armory.ArmorUpgrade();
}

void EquipWeapon::Act(MissionArmory& armory) { armory.ChangeGun(weaponenum); }

void PlayMission::Act(MissionArmory& armory) {
  // The flag is off while the armour is being counted up. It is tested before the tutorial moves,
  // so an ignored tap does not turn the page.
  if (!MenuController::CanPlayMission) return;
  MenuController::TurnTutorialTo(kFirstMissionPage);
  armory.PlayMission();
}

}  // namespace game
