/*
 * Runs the boost side of the loadout pane: the slots the player fills, and the one offer that is
 * selected for equipping or buying. BoostSlotUpdate fills the slots from stored entries, which are
 * places in Boosts. SetBoost records the choice in Boost_, and equipping, buying and
 * double-clicking then act on it, so it must name a listed kind. A purchase goes out through the
 * popup controller and comes back to BoostBought, which grants the boost, takes the price and
 * refreshes the pane.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/stored_value.h"
#include "foundation/tables/boost_data.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "platform/preferences.h"
#include "progression/loadout/mission_armory.h"

namespace game {
namespace {

/// Places in the list of offers.
constexpr int kEmptyEntry = 8;
// Read with at(), so Boosts needs ten entries as soon as one slot is locked.
constexpr int kLockedEntry = 9;
constexpr int kUsesPerPurchase = 2;

/// What the bank is told, from INFINITE_BULLETS on.
constexpr std::array kBankMessages = {"booststore.INFNT_BL.",   "booststore.NO_RELOAD.",
                                      "booststore.ARM_PRC_BL.", "booststore.POWER_UP.",
                                      "booststore.FRE_RTE_UP.", "booststore.DBLE_CASH.",
                                      "booststore.DBLE_XP.",    "booststore.DBLE_FTAL."};

// Slot 2 is kept under "BoostSlot2". BoostSlotUpdate spells out the key of slot 0 itself, so the
// two must change together.
StoredValue StoredEntry(int slot, int fallback = kEmptyEntry) {
  return StoredValue::Local(fmt::format("BoostSlot{}", slot), fallback);
}

bool IsOwnedForGood(const Boost& offer) { return offer.GetCount() == Global::kOwnedForGood; }

}  // namespace

// The pointer goes into Boosts and holds only until that list changes. If a kind is listed twice,
// the first entry wins.
const Boost* MissionArmory::GetBoost(BoostEnum boost) const {
  const auto found = std::ranges::find(Boosts, boost, &Boost::BoostEnum);
  return found == Boosts.end() ? nullptr : &*found;
}

void MissionArmory::BoostSlotUpdate() {
  // The first slot is always open, so a new player's shows empty rather than locked.
  if (const auto first = StoredValue::Local("BoostSlot0", kLockedEntry);
      first.Get() == kLockedEntry)
    first.Set(kEmptyEntry);
  for (int i = 0; i < std::ssize(BoostSlots); ++i) {
    int stored = StoredEntry(i).Get();
    // A save edited by hand must not keep the pane shut.
    if (stored < 0 || stored >= std::ssize(Boosts)) stored = kEmptyEntry;
    // The lock comes from the table and not from the save: a locked slot shows entry 9 even if 3
    // is stored for it, and the stored 3 stays untouched.
    const Boost& entry = Boosts.at(BoostData::GetBoostSlotUnlocked(i) ? stored : kLockedEntry);
    BoostSlots[i].Hold(entry.BoostEnum, entry.BoostTexture);
  }
}

void MissionArmory::BoostUpdate() {
  Grenade->text = fmt::format("Grenade x{}", Global::Grenade());
  Medkit->text = fmt::format("Health x{}", Global::Medkit());
  for (const Boost& offer : Boosts) {
    offer.GetCount();
    offer.GetLock();
  }
  UpdateBuyButton();
}

void MissionArmory::SetBoost(BoostEnum boost, const engine::Sprite& sprite) {
  Boost_ = boost;
  BoostPlaceHolder->sprite = sprite;
  BoostDesc->text = Selected().name;
  UpdateBuyButton();
}

void MissionArmory::UpdateBuyButton() {
  BuyButton->SetActive(!IsOwnedForGood(Selected()));
  BoostPrice->text = std::to_string(Selected().PriceGold);
}

bool MissionArmory::SelectedIsLocked() {
  if (!Selected().GetLock()) return false;
  popupcontroller->ShowInfoPopup(
      fmt::format("This extra item is \n unlocked at Level {}.\nYour Level is now {}.",
                  Selected().LvToUnlock, Global::Lvl()));
  return true;
}

void MissionArmory::EquipBoost() {
  if (SelectedIsLocked() || Selected().GetCount() == 0) return;
  // A boost can fill one slot at most.
  if (std::ranges::count(BoostSlots, Boost_, &BoostSlot::BoostEnum) > 0) return;
  // The first empty slot takes the boost. With none empty nothing happens, so no boost is pushed
  // out.
  const auto empty = std::ranges::find(BoostSlots, BoostEnum::NOPE, &BoostSlot::BoostEnum);
  if (empty != BoostSlots.end()) empty->Hold(Boost_, BoostPlaceHolder->sprite);
}

void MissionArmory::UnequipBoost(int i) { BoostSlots.at(i).Hold(BoostEnum::NOPE, Nope); }

void MissionArmory::BuyBoost() {
  if (SelectedIsLocked() || IsOwnedForGood(Selected())) return;
  // The index counts from INFINITE_BULLETS: that kind gives 0, and the kind three values later
  // gives 3, "booststore.POWER_UP.". Anything outside the eight makes at() throw.
  const char* message = kBankMessages.at(int(Boost_) - int(BoostEnum::INFINITE_BULLETS));
  popupcontroller->Offer(
      {.currency = CurrencyEnum::GoldCoins,
       .price = Selected().PriceGold,
       .buy = WhileAlive(&MissionArmory::BoostBought),
       .whenShort = WhileAlive([this, message] { popupcontroller->GoToShop(message); })});
}

void MissionArmory::BoostBought() {
  // Held until the function returns, so the grant and the debit fall within one transaction.
  const platform::Preferences::Transaction together;

  const Boost& offer = Selected();
  if (offer.IsPermanent()) {
    offer.BuyInfi();
  } else {
    offer.AddBoosts(kUsesPerPurchase);
  }
  Global::DebitBalance(CurrencyEnum::GoldCoins, offer.PriceGold);
  BoostUpdate();
  upperBarcontroller->UpdateStats();
}

// Any count but 0 equips, ownership for good included. A locked offer is stopped on either path,
// since both begin with SelectedIsLocked.
void MissionArmory::BoostDoubleClick() {
  if (Selected().GetCount() != 0) {
    EquipBoost();
  } else {
    BuyBoost();
  }
}

}  // namespace game
