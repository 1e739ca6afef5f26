#include "foundation/tables/slots_data.h"

#include "foundation/global.h"

namespace game {

int SlotsData::GetSlotsCountOnSPINWHEEL(int wheel) {
  int count = 0;
  for (int slot = 1; slot < GetSlotsCount(); ++slot) count += GetSlotSPINWHEEL(slot) == wheel;
  return count;
}

// The words are spelled as in the table, which may differ from the enumerator, as "GRENADE" does
// from GRANADE. A new prize needs its word here.
ItemEnum SlotsData::GetSlotITEMENUM(int slot) {
  using enum ItemEnum;
  return Rows().At(slot, 7).Word({{"CASH", CASH},
                                  {"GOLD", GOLD},
                                  {"GRENADE", GRANADE},
                                  {"MEDKIT", MEDKIT},
                                  {"INFINITE BULLETS", INFINITE_BULLETS},
                                  {"NO RELOAD", NO_RELOAD},
                                  {"ARMOR PIERCING BULLET", ARMOR_PIERCING_BULLET},
                                  {"50% POWER UP", POWER_UP},
                                  {"30% FIRE RATE UP", FIRE_RATE_UP},
                                  {"DOUBLE CASH", DOUBLE_CASH},
                                  {"DOUBLE EXPERIENCE", DOUBLE_EXPERIENCE},
                                  {"DOUBLE FATAL", DOUBLE_FATAL}},
                                 CASH);
}

// The test for "n/a" has to come first, because Amount throws on text that is not a number.
int SlotsData::GetSlotQUANTITY(int slot) {
  const Cell quantity = Rows().At(slot, 8);
  return quantity.Is("n/a") ? Global::kOwnedForGood : quantity.Amount();
}

}  // namespace game
