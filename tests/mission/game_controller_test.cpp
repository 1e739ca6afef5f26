/*
 * Plays whole missions through support::Battle and checks how they are won, lost, paused, revived
 * and counted. A test brings about an end by kills, time, damage or a button, waits for the result
 * and then reads the counters in Global, where one mission must appear as exactly one win or one
 * loss. The later tests call the controller directly, for cooling a gun and for registering
 * objects that can be shot down.
 */
#include "mission/game_controller.h"

#include <gmock/gmock.h>

#include "enemies/boss/boss_controller.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/core/time.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mission_data.h"
#include "mission/aim/auto_aim_view_finder.h"
#include "mission/guns/gun_controller.h"
#include "mission/hud/displays.h"
#include "mission/hud/gui_controller.h"
#include "mission/hud/mission_buttons.h"
#include "mission/result/gameplay_mission_status.h"
#include "mission/shooting_down.h"
#include "tests/support/battle.h"

namespace game {
namespace {

using support::Battle;
using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;

TEST(MissionGoal, CountsTheLastKillsDown) {
  Battle battle;
  auto& mission = *battle.mission;
  std::vector<std::string> shown;
  for (const int left : {6, 5, 1, 0}) {
    // Checked before each step, so the mission has to go on until the last kill and stop only at
    // zero.
    EXPECT_FALSE(mission.HasStopped());
    mission.EnemyKilled = mission.EnemyToKill - left;
    RunFrames();
    shown.push_back(mission.countingObj->text->text);
  }
  EXPECT_THAT(shown, ElementsAre("", "5 zombies left!", "1 zombie left!", "0 zombies left!"));
  EXPECT_TRUE(mission.HasStopped());
}

TEST(MissionGoal, TheClockStandsStillWhilePausedAndWinsAtZero) {
  Battle battle({.mode = GameModeEnum::SurviveMode});
  auto& mission = *battle.mission;
  EXPECT_NEAR(mission.TimeToSurvive,
              MissionData::GetConditionToPassSurvive(GameDifficultyEnum::Easy, 1), 0.1);
  // Both displays round down, so 1.7 reads as 1. Five seconds of pause would use it up if the
  // clock went on running.
  mission.TimeToSurvive = 1.7f;
  battle.Tap<PauseButton>();
  RunSeconds(5);
  EXPECT_EQ(mission.guicontroller->GameRequirement->text, "1s");
  EXPECT_EQ(mission.countingObj->text->text, "1 second left!");

  battle.Tap<ResumeButton>();
  // The remaining time runs out with no kill needed, and that counts as a win.
  battle.AwaitResult();
  EXPECT_EQ(Global::LastGameStatus(), LastGame::WIN);
}

TEST(MissionGoal, ABossWinMovesOnToTheNextBoss) {
  Battle battle({.mode = GameModeEnum::KillBoss, .difficulty = GameDifficultyEnum::Hard});
  ASSERT_TRUE(battle.mission->BossToKill);
  EXPECT_EQ(battle.mission->autoAimViewFinder->targetboss, battle.mission->BossToKill);
  EXPECT_EQ(battle.mission->guicontroller->GameRequirement->text, ": BOSS");

  battle.Win();
  battle.AwaitResult();
  EXPECT_EQ(Global::BossKilled(), 1);
  EXPECT_EQ(MissionData::GetBossMission(), 2);
  EXPECT_EQ(Global::MissionToBoss(), 4);
}

TEST(MissionEnd, AWinInTheFrameOfADeathIsOneWin) {
  // Five gold would pay for a revive, so a death that was still handled after the win could bring
  // up the offer.
  Battle battle({.gold = 5});
  battle.Win();
  battle.player->Hit(1000);
  battle.AwaitResult();
  // Gives a late death time to be counted as a second game.
  RunSeconds(3);
  EXPECT_EQ(Global::TotalGameCounter(), 1);
  EXPECT_EQ(Global::MissionDone(), 1);
  EXPECT_EQ(Global::MissionDDone(), 0);
}

TEST(MissionEnd, ExitingIsOneLossHoweverOftenItIsAsked) {
  Battle battle({.gold = 5});
  battle.PressBack();
  battle.Tap<ExitButton>();
  // Called directly because the exit is already under way; the loss must not be counted again.
  battle.mission->ExitButton();
  battle.AwaitResult();
  RunSeconds(1);
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_EQ(Global::TotalGameCounter(), 1);
  EXPECT_EQ(Global::MissionDDone(), 1);
}

TEST(MissionEnd, ClearsTheTrackWithoutPayingForIt) {
  Battle battle({.waves = true});
  const auto waves = battle.mission->wavemanager;
  // There must be zombies on the track, or their removal would prove nothing.
  ASSERT_TRUE(support::RunUntil([&] { return waves->Zombies().size() > 1; }));
  battle.mission->ExitButton();
  RunSeconds(3.1f);
  EXPECT_TRUE(waves->Zombies().empty());
  // Zombies cleared away at the end are neither kills nor a source of silver, unlike those killed
  // by a revive.
  EXPECT_EQ(battle.mission->EnemyKilled, 0);
  EXPECT_EQ(Global::SoftBalance(), 0);
}

TEST(Death, WithoutThePriceOfAReviveTheMissionIsLost) {
  // One less than the price of a revive, so no offer holds up the loss.
  Battle battle({.gold = 4});
  // Out of 100 health this leaves 0.6, which must already count as death.
  battle.player->Hit(99.4f);
  battle.AwaitResult();
  EXPECT_EQ(Global::LastGameStatus(), LastGame::LOST);
  EXPECT_EQ(Global::HardBalance(), 4);
}

TEST(Death, AReviveCostsFiveGoldAndKillsTheWave) {
  Battle battle({.gold = 5, .waves = true});
  const auto waves = battle.mission->wavemanager;
  // Waiting for exactly two makes the number of kills after the revive known. Time stands still
  // during the offer, so no third one can join them.
  ASSERT_TRUE(support::RunUntil([&] { return waves->Zombies().size() == 2; }));
  battle.player->Hit(100);
  RunFrames();
  EXPECT_EQ(engine::time::Scale(), 0);

  battle.Tap<ReviveOk>();
  RunSeconds(0.5f);
  EXPECT_EQ(battle.player->HP, 100);
  EXPECT_EQ(Global::HardBalance(), 0);
  EXPECT_EQ(Global::RevivePurchased(), 1);
  EXPECT_EQ(battle.mission->EnemyKilled, 2);
  EXPECT_FALSE(battle.mission->HasStopped());
}

TEST(Death, ResumingFromAPauseOverTheOfferDoesNotRestartTheFight) {
  Battle battle({.mode = GameModeEnum::SurviveMode, .gold = 5});
  battle.player->Hit(100);
  RunFrames(2);
  battle.PressBack();
  battle.Tap<ResumeButton>();
  RunFrames();
  // Closing the pause must give back the standstill of the offer beneath it, not the normal speed.
  EXPECT_EQ(engine::time::Scale(), 0);

  battle.Tap<ReviveCancel>();
  battle.AwaitResult();
  EXPECT_EQ(Global::LastGameStatus(), LastGame::LOST);
  EXPECT_EQ(Global::HardBalance(), 5);
}

TEST(CoolDown, IsPaidForInFullOrNotAtAll) {
  Battle battle;
  const auto gun = battle.player->GunInHand();
  gun->OVERHEATED = gun->OVERHEAT;
  // The battle starts without the silver for this, so the call returns no price and leaves the
  // heat unchanged.
  EXPECT_EQ(battle.mission->SkipOverheat(), std::nullopt);
  EXPECT_EQ(gun->OVERHEATED, gun->OVERHEAT);

  const int price = GunData::GetGunOVERHEATCost(gun->ID, 0);
  Global::SetSoftBalance(price);
  EXPECT_EQ(battle.mission->SkipOverheat(), price);
  EXPECT_EQ(gun->OVERHEATED, 0);
  EXPECT_EQ(Global::SoftBalance(), 0);
}

// Implementing IShootingDown is what earns an object a slot; the plain stone below is turned away.
struct Bottle : engine::Component, IShootingDown {
  void Shot(float) override {}
};

TEST(ShootingDownObjects, TakeTheFirstFreeOfTenSlots) {
  Battle battle;
  auto& slots = battle.mission->ShootingDownObjects;
  // Empties the slots, so that the positions checked below do not depend on what the mission has
  // already registered.
  slots = {};
  const auto add = [&] {
    const engine::Ref object = engine::GameObject::Create("Bottle")->Add<Bottle>()->Owner();
    battle.mission->AddShootingDownObjects(object);
    return object;
  };
  battle.mission->AddShootingDownObjects(engine::GameObject::Create("Stone"));
  EXPECT_FALSE(slots[0]);

  for (size_t i = 0; i < slots.size(); ++i) add();
  // All ten slots are taken by now, so the eleventh object is dropped and displaces none.
  EXPECT_THAT(slots, testing::Not(testing::Contains(add())));
  engine::Destroy(slots[3]);
  // Destruction takes effect with the frame. The slot then reads as empty, and the next object
  // fills this gap.
  RunFrames();
  const auto late = add();
  EXPECT_EQ(slots[3], late);
}

}  // namespace
}  // namespace game
