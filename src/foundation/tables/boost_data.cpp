/*
 * Keeps the loadout on the device, with one stored number for each slot's boost and one flag for
 * each slot's unlocking.
 */
#include "foundation/tables/boost_data.h"

#include <fmt/format.h>

#include "foundation/stored_value.h"

namespace game {
namespace {

StoredValue Equipped(int slot) { return StoredValue::Local(fmt::format("Boost{}", slot)); }

StoredValue Unlocked(int slot) {
  return StoredValue::Local(fmt::format("BoostSlotUnlock{}", slot));
}

}  // namespace

BoostEnum BoostData::GetBoostEquiped(int slot) {
  // A slot that was never filled reads as the enumerator of value 0.
  return static_cast<BoostEnum>(Equipped(slot).Get());
}

void BoostData::SetBoostEquiped(BoostEnum boost, int slot) {
  Equipped(slot).Set(static_cast<int>(boost));
}

// Slot 0 needs no stored flag.
bool BoostData::GetBoostSlotUnlocked(int slot) { return slot == 0 || Unlocked(slot).IsSet(); }

void BoostData::BoostSlotUnlock(int slot) { Unlocked(slot).Set(true); }

}  // namespace game
