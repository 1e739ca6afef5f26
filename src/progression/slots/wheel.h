#pragma once

#include <vector>

#include "foundation/day_stamp.h"
#include "foundation/stored_value.h"

namespace game {

/// The odds, the prizes and the stored state of one of the slot machine's wheels. A prize is named
/// by its slot, which is its line in the table.
class Wheel {
 public:
  static constexpr int kCount = 3;

  /// From 1.
  explicit Wheel(int number);

  static bool AnyFreeSpin();
  /// Settles the spins that were still rolling when the game last ended.
  static void PayAllOwed();

  /// In the table's order.
  std::vector<int> Slots() const;
  /// The slot that `roll`, from 0 to 1, falls on.
  int SlotAt(float roll) const;

  bool HasFreeSpin() const { return !freeSpin_.IsToday(); }
  /// These two do not save, so that a spin's prize is committed together with its price.
  void SpendFreeSpin() const { freeSpin_.StageToday(); }
  void Owe(int slot) const { owed_.Stage(slot); }
  /// Hands over the prize that is owed, if one is.
  void PayOwed() const;

 private:
  int number_;
  DayStamp freeSpin_;
  StoredValue owed_;
};

}  // namespace game
