/*
 * Checks when a mission plays its intro and outro, and how skipping, pausing and the tutorial
 * affect them. WithCutscenes hangs a Script on the mission while it is being prepared, and Script
 * notes every call in one string, whose order the tests compare. The tutorial flag has to be set
 * before the battle is built.
 */
#include <gtest/gtest.h>

#include "enemies/waves/wave_manager.h"
#include "engine/core/time.h"
#include "foundation/distributed_prefs.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "mission/cutscenes/intro_outro.h"
#include "mission/hud/gui_controller.h"
#include "mission/hud/mission_buttons.h"
#include "mission/tutorial/tutorial_controller.h"
#include "tests/support/battle.h"

namespace game {
namespace {

using support::Battle;
using support::RunFrames;
using support::RunSeconds;

constexpr float kLength = 4;

struct Script : engine::Component, IIntroOutro {
  // Shared by all instances and not cleared between battles, so it records the calls of several
  // missions in a row.
  static inline std::string played;

  // The comma operator notes the call first and then returns the length.
  float Intro() override { return played += "intro ", kLength; }
  float Outro() override { return played += "outro ", kLength; }
  void Skip() override { played += "skip "; }
};

Battle WithCutscenes() {
  return Battle({.waves = true, .prepare = [](GameController& mission) {
                   mission.IntroOutro = mission.Owner()->Add<Script>()->Owner();
                 }});
}

TEST(CutsceneOrder, TheIntroPlaysOnceAndTheOutroAtTheFirstWinAfterIt) {
  // The string accumulates: the first mission adds the intro, the second only the outro, and the
  // third nothing.
  for (const auto& [wins, played] :
       {std::pair{false, "intro "}, {true, "intro outro "}, {true, "intro outro "}}) {
    Battle battle = WithCutscenes();
    // The HUD goes live only when no intro is holding the mission back.
    ASSERT_TRUE(support::RunUntil([&] { return battle.mission->guicontroller->IsLive(); }));
    wins ? battle.Win() : battle.mission->ExitButton();
    battle.AwaitResult();
    EXPECT_EQ(Script::played, played);
  }
}

TEST(CutsceneOrder, SkippingStartsTheFightAndEndsTheMissionOnceEach) {
  Battle battle = WithCutscenes();
  EXPECT_FALSE(battle.player->IsLive());
  battle.Tap<SkipIntroButton>();
  EXPECT_TRUE(battle.player->IsLive());
  EXPECT_FALSE(Global::BackAction);

  battle.Win();
  RunSeconds(1);
  battle.PressBack();
  battle.Tap<PauseButton>();
  EXPECT_EQ(engine::time::Scale(), 1) << "A fight that is over cannot be paused";
  RunSeconds(1.1f);
  battle.PressBack();
  // Outlasts the full outro, so a mission that ended once on the skip and again at the natural end
  // would be counted twice.
  RunSeconds(kLength + 2);
  EXPECT_EQ(Script::played, "intro skip outro skip ");
  EXPECT_EQ(Global::TotalGameCounter(), 1);
  EXPECT_FALSE(battle.mission->guicontroller->IsLive());
}

TEST(TutorialMission, HoldsItsWavesUntilElevenSecondsIntoTheIntro) {
  MenuController::IsTutorial = true;
  Battle battle = WithCutscenes();
  EXPECT_EQ(Script::played, "");
  // The tutorial does not start its intro by itself, as the empty string above shows.
  battle.mission->StartIntro();
  // The samples at 10.9 and 11.1 seconds enclose the eleven, which is well past the script's four.
  RunSeconds(10.9f);
  EXPECT_FALSE(battle.mission->wavemanager->IsLive());
  RunSeconds(0.2f);
  EXPECT_TRUE(battle.mission->wavemanager->IsLive());

  battle.Win();
  battle.AwaitResult();
  EXPECT_EQ(DistributedPrefs::GetInt("TutorialDone"), 1);
  EXPECT_FALSE(MenuController::IsTutorial);
}

TEST(TutorialMission, PausingTurnsItsPagesAndExitOnlyAsks) {
  MenuController::IsTutorial = true;
  Battle battle;
  TutorialController::bool_time_to_pass_minus_directions_InGame = true;
  MenuController::SetTutorialPage(19);
  battle.PressBack();
  EXPECT_EQ(MenuController::TutorialPage(), 20);

  battle.mission->ExitButton();
  EXPECT_TRUE(battle.mission->ExitPopup->IsActive());
  // The first Back only closes the popup and the next one resumes. Pages go from 19 to 20 on the
  // pause and to 22 on resuming, with no turn in between.
  battle.PressBack();
  EXPECT_FALSE(battle.mission->ExitPopup->IsActive());
  EXPECT_FALSE(battle.mission->HasStopped());

  battle.PressBack();
  EXPECT_EQ(MenuController::TutorialPage(), 22);
  EXPECT_FALSE(TutorialController::bool_time_to_pass_minus_directions_InGame);
}

}  // namespace
}  // namespace game
