#include "progression/profile/level_up.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mercenary_data.h"

namespace game {
namespace {

/// The first gun is the player's from the start.
constexpr int kFirstAnnouncedGun = 2;

/// The first of `first` to `last` that the tables unlock at `level`, or 0.
int FirstUnlockedAt(int level, int first, int last, int (*levelLock)(int)) {
  const auto ids = std::views::iota(first, last + 1);
  const auto found = std::ranges::find(ids, level, levelLock);
  return found == ids.end() ? 0 : *found;
}

}  // namespace

int LevelUP::GunOfLevel(int level) {
  return FirstUnlockedAt(level, kFirstAnnouncedGun, GunData::GetGunCount(),
                         GunData::GetGunLevelLock);
}

int LevelUP::MercenaryOfLevel(int level) {
  return FirstUnlockedAt(level, 1, MercenaryData::kCount, MercenaryData::GetMercenaryLevelLock);
}

void LevelUP::ChcekIt() {
  Close();
  if (const auto followUp = std::exchange(ChcekItButton, nullptr)) followUp();
}

void LevelUP::Close() {
  Global::BackAction = nullptr;
  Owner()->SetActive(false);
}

float CheckItButton::Clicked() {
  levelUP->ChcekIt();
  return 0;
}

float CloseLevelUpPopup::Clicked() {
  levelUP->Close();
  return 0;
}

}  // namespace game
