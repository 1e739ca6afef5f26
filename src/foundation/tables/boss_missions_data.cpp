/*
 * Keeps each boss mission's place on the device, under a key made from its number.
 */
#include "foundation/tables/boss_missions_data.h"

#include <fmt/format.h>

#include "foundation/stored_value.h"

namespace game {
namespace {

// With a fallback of 0, an unplaced mission would look like one at place 0.
StoredValue Place(int mission) {
  return StoredValue::Local(fmt::format("BossMission{}PlaceHolder", mission), -1);
}

}  // namespace

int BossMissionsData::GetBossMissionPlaceHolder(int mission) { return Place(mission).Get(); }

void BossMissionsData::SetBossMissionPlaceHolder(int mission, int place) {
  Place(mission).Set(place);
}

}  // namespace game
