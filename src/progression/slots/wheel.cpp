/*
 * Draws, records and pays the prizes of a wheel, with its state kept in stored values rather than
 * in the object. A Wheel can therefore be built afresh for each call, as the reels and buttons do.
 * Owe notes a slot when a spin starts, and PayOwed later clears the note and credits the prize.
 */
#include "progression/slots/wheel.h"

#include <algorithm>
#include <array>
#include <ranges>

#include <fmt/format.h>

#include "foundation/global.h"
#include "foundation/saturating.h"
#include "foundation/tables/slots_data.h"

namespace game {
namespace {

// Free to mean "nothing owed", since Slots counts from 1.
constexpr int kNoSlot = 0;
constexpr auto kNumbers = std::views::iota(1, Wheel::kCount + 1);

void GiveBoost(BoostEnum boost, int quantity) {
  // Winning a boost for good replaces the count, while other wins add to it and stop at the
  // integer limit.
  const bool forGood = quantity == Global::kOwnedForGood;
  Global::SetBoostAmount(
      boost, forGood ? quantity : SaturatingAdd(Global::GetBoostAmount(boost), quantity));
}

void Give(ItemEnum item, int quantity) {
  switch (item) {
    case ItemEnum::CASH:
      return Global::CreditBalance(CurrencyEnum::NormalCoins, quantity);
    case ItemEnum::GOLD:
      return Global::CreditBalance(CurrencyEnum::GoldCoins, quantity);
    case ItemEnum::MEDKIT:
      return Global::AddMedkits(quantity);
    case ItemEnum::GRANADE:
      return Global::AddGrenades(quantity);
    default:
      return GiveBoost(BoostOf(item), quantity);
  }
}

/// The day of each wheel's last free spin.
constexpr std::array kFreeSpinKeys = {"Drum1", "Drum2", "Drum3"};

}  // namespace

// Wheel 2 uses "Drum2" and "DrumPrize2". A number outside 1 to 3 throws at the key lookup.
Wheel::Wheel(int number)
    : number_(number),
      freeSpin_(kFreeSpinKeys.at(size_t(number - 1))),
      owed_(StoredValue::Local(fmt::format("DrumPrize{}", number), kNoSlot)) {}

bool Wheel::AnyFreeSpin() {
  return std::ranges::any_of(kNumbers, [](int number) { return Wheel(number).HasFreeSpin(); });
}

void Wheel::PayAllOwed() {
  for (const int number : kNumbers) Wheel(number).PayOwed();
}

std::vector<int> Wheel::Slots() const {
  std::vector<int> slots;
  for (int slot = 1; slot < SlotsData::GetSlotsCount(); ++slot) {
    if (SlotsData::GetSlotSPINWHEEL(slot) == number_) slots.push_back(slot);
  }
  return slots;
}

int Wheel::SlotAt(float roll) const {
  const std::vector<int> slots = Slots();
  for (const int slot : slots) {
    const float chance = SlotsData::GetSlotCHANCE(slot);
    // With chances of 0.5, 0.3 and 0.2, a roll of 0.6 passes the first slot, leaves 0.1 and falls
    // on the second.
    if (roll < chance) return slot;
    roll -= chance;
  }
  // Reached when the chances add up to no more than the roll, as rounding or a roll of exactly 1
  // can cause. A wheel without slots throws here.
  return slots.at(slots.size() - 1);
}

void Wheel::PayOwed() const {
  const int slot = owed_.Get();
  if (slot <= kNoSlot || slot >= SlotsData::GetSlotsCount()) return;
  // Cleared before the prize is given, so a second call finds nothing to pay.
  owed_.Stage(kNoSlot);
  Give(SlotsData::GetSlotITEMENUM(slot), SlotsData::GetSlotQUANTITY(slot));
}

}  // namespace game
