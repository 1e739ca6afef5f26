/*
 * Fights each boss through the playtest driver with a gun that a player might own by then, and
 * expects to win and to move on to the next boss. The gun is bought, upgraded, chosen and loaded
 * before the mission starts.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/tables/gun_data.h"
#include "tests/support/playthrough.h"

namespace {

using namespace game;

struct BossFight {
  int boss;
  /// About what a player owns who has come this far.
  int gun;
  int upgrades;
};

class BossFights : public testing::TestWithParam<BossFight> {};

TEST_P(BossFights, AreWonThroughFingersAndMoveTheBossNumberOn) {
  const auto [boss, gun, upgrades] = GetParam();
  support::Playthrough game;
  // The stored number has to be that of the boss about to be fought, because the win raises it by
  // one, from 3 to 4 for the third.
  game.Do(fmt::format("pref TutorialDone 1\npref GetBossMission {}", boss));
  GunData::GunBuy(gun);
  GunData::SetGunUpgradeLv(gun, upgrades);
  GunData::SetPrimaryWeapon(gun);
  GunData::SetGunAmmo(gun, 20 * GunData::GetGunCS(gun));

  const auto answer = game.Do(fmt::format("mission {} boss hard\nfight 240", boss));
  EXPECT_EQ(answer["result"], "won");
  game.Do(fmt::format("expect GetBossMission {}", boss + 1));
}

INSTANTIATE_TEST_SUITE_P(, BossFights,
                         testing::Values(BossFight{1, 2, 1}, BossFight{2, 3, 1}, BossFight{3, 4, 2},
                                         BossFight{4, 5, 2}, BossFight{5, 8, 1},
                                         BossFight{6, 9, 2}));

}  // namespace
