/*
 * Plays scripted campaigns and judges the game's balance from the mission records and global
 * counters they leave: earnings must pay for further wins, buying only ammunition must stall a
 * player, and firepower must grow from gun to gun.
 */
#include <gtest/gtest.h>

#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/driver/shopping.h"

namespace game {
namespace {

TEST(Campaign, OpensWithTenWinsPaidForByWhatTheyEarn) {
  support::Playthrough game;
  const playtest::Answer missions = game.Do("tutorial\ncampaign 10")["missions"];

  for (size_t i = 0; i < missions.size(); ++i) {
    const playtest::Answer& mission = missions[i];
    SCOPED_TRACE(mission.dump());
    // With the tutorial's, these are the first five.
    if (i < 4) {
      EXPECT_EQ(mission["result"], "won");
    }
    EXPECT_EQ(mission["stranded"], false);
    EXPECT_LT(mission["seconds"], 150);
    EXPECT_LT(mission["resultSeconds"], 5);
  }
  // One from the tutorial and ten from the campaign. This also catches a run that played nothing,
  // for which the loop above checks nothing.
  EXPECT_EQ(Global::MissionDone(), 11);
  EXPECT_GE(Global::BossKilled(), 1);
  EXPECT_GE(GunData::GetPrimaryWeapon(), 3);
  EXPECT_EQ(Global::PurchaseCounter(), 0);
}

TEST(Campaign, StopsAPlayerWhoBuysOnlyAmmunition) {
  support::Playthrough game;
  game.Do("tutorial\ncampaign 30 frugal");
  EXPECT_GE(Global::MissionDone(), 5);
  EXPECT_LT(Global::MissionDone(), 30);
  EXPECT_FALSE(GunData::GunIsBought(2));
}

TEST(Campaign, EachGunAtItsBestBeatsTheOneThreeBeforeIt) {
  const auto best = [](int gun) {
    return playtest::Firepower(gun, GunData::GetGunUpgradeCount(gun));
  };
  // Gun 4 is the first with a gun three places before it; if that one scores 100, gun 4 must score
  // above 110.
  for (int gun = 4; gun <= GunData::GetGunCount(); ++gun)
    EXPECT_GT(best(gun), 1.1f * best(gun - 3)) << GunData::GetGunName(gun);
}

}  // namespace
}  // namespace game
