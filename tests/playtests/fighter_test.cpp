/*
 * Sets the playtest bot loose in single missions and checks how it fights, heals, buys and reacts.
 * The fixture brings a mission up to its loading screen through text commands. From there a test
 * either lets the fight command play it, or clears the track and steps a Fighter itself against
 * one staged threat.
 */
#include "tools/playtest/driver/fighter.h"

#include <gtest/gtest.h>

#include "enemies/waves/wave_manager.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"
#include "scenes/templates/props.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

struct Bot : testing::Test {
  /// Up to the loading screen, as a player who has been through the tutorial.
  void Begin(int gun, const std::string& mission) {
    game.Do("pref TutorialDone 1\npref GrenadeHint 1\nmenu");
    GunData::SetPrimaryWeapon(gun);
    Global::SetSoftBalance(1000);
    game.Do("mission " + mission);
  }

  /// Lets the bot in, and holds the waves back.
  GameController& EmptyTrack() {
    playtest::Fighter bot(game.session);
    // The controller may not exist yet while the mission loads, so the null test has to come
    // first.
    while (!GameController::instance || !GameController::instance->wavemanager->IsLive())
      bot.Step();
    bot.LetGo();
    GameController::instance->wavemanager->StopAllRoutines();
    return *GameController::instance;
  }

  support::Playthrough game;
};

struct BotWithGun : Bot, testing::WithParamInterface<int> {};

TEST_P(BotWithGun, WinsFromOneRoundByBuyingClipsAndMissesNowAndThen) {
  Begin(GetParam(), "8 kill easy");
  GunData::SetGunAmmo(GetParam(), 1);
  // Still running after this bounded fight, so the next command carries on with the same mission.
  EXPECT_EQ(game.Do("fight 5")["result"], "running");
  ASSERT_EQ(game.Do("fight")["result"], "won");
  EXPECT_GT(Global::Hits(), Global::Shots() / 3);
  EXPECT_LT(Global::Hits(), Global::Shots());
  EXPECT_GT(Global::Headshots(), 0);
}

// One gun of each skill.
INSTANTIATE_TEST_SUITE_P(, BotWithGun, testing::Values(2, 6, 7, 10));

TEST_F(Bot, UnarmedSpendsItsGrenadesAndMedkitsThenDeclinesTheRevive) {
  Begin(0, "40 kill hard");
  Global::SetGrenade(1);
  Global::SetMedkit(1);
  // Leaves the player something to spend, so that an unbought revive is not merely the result of
  // an empty purse.
  Global::SetHardBalance(50);
  EXPECT_EQ(game.Do("fight")["result"], "lost");
  EXPECT_EQ(Global::Grenade(), 0);
  EXPECT_EQ(Global::Medkit(), 0);
  EXPECT_EQ(Global::RevivePurchased(), 0);
}

TEST_F(Bot, ShootsDownWhatIsThrownAtIt) {
  Begin(5, "1 kill easy");
  GameController& mission = EmptyTrack();
  playtest::Fighter bot(game.session);
  bot.Fight(10);

  const auto brick = engine::Instantiate(scenes::Projectile(scenes::Missile::Brick), {3, 2, -28});
  // The loop below ends when the brick is gone and its handle tests false; full health then shows
  // that it did not land.
  mission.AddShootingDownObjects(brick);
  while (brick) bot.Step();
  EXPECT_EQ(mission.playercontroller->HP, 100);
}

TEST_F(Bot, GetsPastTheGrenadeHint) {
  Begin(2, "8 kill easy");
  // Begin has set this to 1, so it can be cleared only afterwards; the last check shows that the
  // fight set it again.
  game.Do("pref GrenadeHint 0");
  EXPECT_EQ(game.Do("fight 200")["result"], "won");
  EXPECT_TRUE(game.Can("expect GrenadeHint 1"));
}

TEST_F(Bot, TakesAQuarterOfASecondToReact) {
  Begin(1, "1 kill easy");
  GameController& mission = EmptyTrack();
  playtest::Fighter bot(game.session);
  bot.Fight(1);

  mission.playercontroller->Hit(90);
  // Taken right after the hit. The loop gives up one second later, so a bot that never heals fails
  // the health check instead of hanging the test.
  const double hurtAt = game.session.Elapsed();
  while (mission.playercontroller->HP < 100 && game.session.Elapsed() < hurtAt + 1) bot.Step();
  EXPECT_GE(game.session.Elapsed() - hurtAt, 0.25);
  EXPECT_EQ(mission.playercontroller->HP, 100);
}

}  // namespace
}  // namespace game
