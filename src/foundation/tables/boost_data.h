#pragma once

#include "foundation/enums.h"

namespace game {

/// The loadout's boost slots, which count from 0. The first is always open.
class BoostData {
 public:
  static constexpr int kSlotCount = 5;

  static BoostEnum GetBoostEquiped(int slot);
  static void SetBoostEquiped(BoostEnum boost, int slot);

  static bool GetBoostSlotUnlocked(int slot);
  /// Takes no payment.
  static void BoostSlotUnlock(int slot);
};

}  // namespace game
