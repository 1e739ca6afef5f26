/*
 * Plays whole missions and checks that their outcome reaches the stored statistics. Begin sets up
 * weapon, ammunition and gold and starts the mission; the test then fights, stops or exits, and
 * ends in ExpectWonAndPaid or ExpectLostAndUnpaid. Both go through ExpectStored, which compares
 * the stored totals with the live GameController, so they must run before the mission is left for
 * the menu.
 */
#include <gtest/gtest.h>

#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mission_data.h"
#include "menus/sharing/facebook_vell.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/player/player_controller.h"
#include "progression/daily/daily_reward_controller.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

constexpr int kGun = 2;
constexpr int kRounds = 900;
constexpr int kRow = 2;

/// A mission from the loading screen to the menu, played with fingers alone.
class PlayedMission : public testing::Test {
 protected:
  // Gold is set outright before the day's reward is taken, and later checks count on that reward
  // adding none to it.
  void Begin(const std::string& mode, int gold = 0) {
    game.Do(
        "pref TutorialDone 1\npref GrenadeHint 1\npref CratesCounter 0\nmenu\nwait "
        "1");
    GunData::SetPrimaryWeapon(kGun);
    GunData::SetGunAmmo(kGun, kRounds);
    Global::SetHardBalance(gold);
    DailyRewardController::GetReward();
    game.Do("mission " + std::to_string(kRow) + " " + mode + " easy");
  }

  /// Fights for a while, so that there is something to store.
  void Skirmish() {
    // The instance is null until the mission has loaded, so that is tested before its kills are
    // read. Fighting goes on in short bouts until the first kill.
    while (!GameController::instance || GameController::instance->EnemyKilled == 0) {
      ASSERT_EQ(game.Do("fight 3")["result"], "running");
    }
  }

  void ExpectStored(LastGame outcome) {
    const GameController& mission = *GameController::instance;
    const PlayerController& player = *mission.playercontroller;
    EXPECT_EQ(Global::LastGameStatus(), outcome);
    EXPECT_EQ(MissionData::MissionDone(kRow), outcome == LastGame::WIN);
    // The totals can equal this one mission's counts only because each test starts with a new
    // fixture and no earlier games.
    EXPECT_EQ(Global::TotalGameCounter(), 1);
    EXPECT_GT(mission.EnemyKilled, 0);
    EXPECT_EQ(Global::ZombieKilledTotal(), mission.EnemyKilled);
    EXPECT_EQ(Global::ZombieKilledToday(), mission.EnemyKilled);
    EXPECT_EQ(Global::Shots(), mission.Shots);
    EXPECT_EQ(Global::Hits(), mission.Hits);
    EXPECT_EQ(Global::Headshots(), mission.Headshots);
    EXPECT_EQ(Global::CriticalHits(), mission.CriticalHits);
    EXPECT_EQ(Global::HealthLeft(), int(player.HP));
    // Each shot costs one round: 40 shots would leave 860 of the 900.
    EXPECT_EQ(GunData::GetGunAmmo(kGun), kRounds - mission.Shots);
    // Some heat must remain, or the comparison below could pass with nothing stored.
    EXPECT_GT(player.PrimaryGun->OVERHEATED, 0);
    EXPECT_NEAR(GunData::GetGunOVERHEATED(kGun), player.PrimaryGun->OVERHEATED, 1);
  }

  void ExpectWonAndPaid() {
    ExpectStored(LastGame::WIN);
    // After a single mission one grade counter is 1 and the others 0, so the sum is that grade's
    // multiplier. A base reward of 101 at grade B gives 126.25, which is cut to 126.
    const float grade = 1.f * Global::MissionCDone() + 1.25f * Global::MissionBDone() +
                        1.5f * Global::MissionADone() + 1.75f * Global::MissionSDone();
    EXPECT_EQ(FacebookVell::RewardNormal(),
              int(MissionData::GetNormalCoinsReward(GameDifficultyEnum::Easy, kRow) * grade));
    // Holds only when Begin was given no gold, as the balance is compared with the reward alone.
    EXPECT_EQ(Global::HardBalance(),
              MissionData::GetGoldCoinsReward(GameDifficultyEnum::Easy, kRow));
  }

  void ExpectLostAndUnpaid() {
    // Nothing is fired while waiting, so a player still in the fight is left to fall.
    game.Do("until has NavToMenu 120");
    ExpectStored(LastGame::LOST);
    EXPECT_EQ(FacebookVell::RewardNormal(), 0);
  }

  support::Playthrough game;
};

TEST_F(PlayedMission, IsWonByKillsAndLeftWithATap) {
  Begin("kill");
  ASSERT_EQ(game.Do("fight")["result"], "won");
  ExpectWonAndPaid();
  game.Do("tap GameplayMissionStatus\nmenu");
}

TEST_F(PlayedMission, IsWonBySurvivingAndLeftByTheMenuButton) {
  Begin("survive");
  ASSERT_EQ(game.Do("fight")["result"], "won");
  ExpectWonAndPaid();
  game.Do("tap NavToMenu\nmenu");
}

TEST_F(PlayedMission, IsLostByAPlayerWhoStopsFiring) {
  Begin("kill");
  Skirmish();
  ExpectLostAndUnpaid();
}

TEST_F(PlayedMission, GoesOnAfterAReviveAndEndsWhenTheNextIsDeclined) {
  // Pays for two revives, though only one is bought, so the second offer is declined by choice and
  // one price must be left over.
  Begin("kill", 2 * GameController::kRevivePrice);
  Skirmish();
  // The revive's grenade must not finish the mission.
  GameController::instance->EnemyToKill = 100;
  game.Do("until has ReviveOk 120\ntap ReviveOk\nwait 1");
  EXPECT_EQ(GameController::instance->playercontroller->HP, 100);

  game.Do("until has ReviveCancel 120\ntap ReviveCancel");
  ExpectLostAndUnpaid();
  EXPECT_EQ(Global::HardBalance(), GameController::kRevivePrice);
}

TEST_F(PlayedMission, IsLostByExitingFromThePausePanel) {
  // The purse could pay for a revive; finding it untouched shows that exiting charges none.
  Begin("survive", GameController::kRevivePrice);
  Skirmish();
  game.Do("tap PauseButton\ntap ExitButton");
  ExpectLostAndUnpaid();
  EXPECT_EQ(Global::HardBalance(), GameController::kRevivePrice);
}

}  // namespace
}  // namespace game
