#pragma once

#include "foundation/enums.h"
#include "foundation/tables/table.h"

namespace game {

/// The prizes on the slot machine's wheels.
class SlotsData : public TableData<SlotsData> {
 public:
  static constexpr std::string_view kResource = "Data/SLOTS";

  /// This counts the header: slots run from 1 to one less.
  static int GetSlotsCount() { return Rows().LineCount(); }
  static int GetSlotsCountOnSPINWHEEL(int wheel);

  static int GetSlotSPINWHEEL(int slot) { return Rows().At(slot, 1).Int(); }
  static ItemEnum GetSlotITEMENUM(int slot);
  /// Global::kOwnedForGood for a boost that is not used up.
  static int GetSlotQUANTITY(int slot);
  /// The chances on one wheel add up to 1.
  static float GetSlotCHANCE(int slot) { return Rows().At(slot, 9).Decimal(); }
};

}  // namespace game
