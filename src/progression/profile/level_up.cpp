#include "progression/profile/level_up.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mercenary_data.h"

namespace game {
namespace {

/// From gun 2 on.
constexpr std::array kGunLevels = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 18};
constexpr int kFirstAnnouncedGun = 2;
static_assert(kGunLevels.size() == GunData::GetGunCount() - kFirstAnnouncedGun + 1);
constexpr std::array kMercenaryLevels = {5, 7, 9, 12, 15};
static_assert(kMercenaryLevels.size() == MercenaryData::kCount);

}  // namespace

int LevelUP::GunOfLevel(int level) {
  const auto found = std::ranges::find(kGunLevels, level);
  return found == kGunLevels.end() ? 0 : kFirstAnnouncedGun + int(found - kGunLevels.begin());
}

int LevelUP::MercenaryOfLevel(int level) {
  const auto found = std::ranges::find(kMercenaryLevels, level);
  return found == kMercenaryLevels.end() ? 0 : 1 + int(found - kMercenaryLevels.begin());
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
