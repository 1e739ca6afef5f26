/*
 * Playtests of the prompt that asks the player to rate the game. A loopback server hands out the
 * prompt's settings, an overlay points the game at that server, and the fixture then plays up to
 * one of three triggers: the return from a mission, the closing of a pane, or the step from
 * briefing to loadout. A table of exits checks what each answer stores, pays and opens. The last
 * test runs separate processes on one data folder, because the number of refusals has to outlive
 * the game.
 */
#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/button.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "mission/game_controller.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "progression/map/mission_popup.h"
#include "services/rater/rater_window.h"
#include "tests/support/loopback_server.h"
#include "tests/support/playthrough.h"
#include "tests/support/rater_setup.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using platform::Preferences;
using platform::System;
using support::Settings;

constexpr const char* kReviewPage = "https://store.invalid/corbask";
// Runs ahead of a test's own steps. The preferences come before the menu command so that the menu
// already finds them when it loads.
constexpr const char* kSettledPlayer = R"(
    pref TutorialDone 1
    pref GrenadeHint 1
    pref LastTakenDailyReward "2026-03-02 00:00:00"
    menu
)";

/// The game as shipped, but for the address of a document that turns the prompt on after a mission.
class PlayedPrompt : public testing::Test {
 protected:
  // Serves the settings, starts the game on wifi and goes to the menu, where the prompt must still
  // be closed. The document is served before the game exists, so that no request can come too
  // early. A failed ASSERT here ends only this helper, not the test that called it.
  void Begin(const std::string& trigger, const std::string& kind = "0") {
    // The two rewards differ in sign on purpose of the checks below: a soft reward of 100 may be
    // paid out, while the hard reward of -5 must never lower the player's gold.
    const Settings document = support::RaterSettings({{"apprater_trigger", trigger},
                                                      {"apprater_cond_game_counter", "1"},
                                                      {"apprater_kind", kind},
                                                      {"apprater_reward_soft", "100"},
                                                      {"apprater_reward_hard", "-5"},
                                                      {"apprater_mail", "post@corbask.invalid"},
                                                      {"apprater_not_now_never_show", "5"}});
    server.Serve("/rater", nlohmann::json(document).dump());
    host::Options options = playtest::DefaultOptions();
    options.network = platform::Reachability::Wifi;
    options.resources = overlay.Path();
    game.emplace(options).Do(kSettledPlayer);
    ASSERT_FALSE(IsOpen());
  }

  static bool IsOpen() { return PopupController::instance->AppRater->IsActive(); }

  // Finds a button by the method it is bound to, so neither its label nor its place matters. The
  // return skips the FAIL below, which is reached only when no button on the screen has that
  // method.
  void TapButtonFor(engine::Task task) {
    for (const auto& button : engine::FindAll<Button>()) {
      if (button->methodToCall && button->methodToCall->Key() == task.Key()) {
        return game->session.Tap(playtest::TapPoint(button->Owner()));
      }
    }
    FAIL() << "no such button is showing";
  }

  void PlayFromTheBriefing() {
    TapButtonFor(&MissionPopup::Play);
    game->Do("wait 2");
  }

  // Stops with the prompt open on top of the briefing: the current pane must still be
  // MissionPopup, since the loadout may come only after the player has answered.
  void OpenBeforeTheLoadout(const std::string& kind) {
    Begin("show_apprater_3", kind);
    Global::SetLastGameStatus(LastGame::WIN);
    game->Do("tap ButtonPlay\ntap MissionOnMapv2\nwait 1.5");
    PlayFromTheBriefing();
    ASSERT_TRUE(IsOpen());
    ASSERT_EQ(MenuController::instance->Currentpane(), MenuController::instance->MissionPopup);
  }

  // The order of these three members matters. The overlay asks the server for its address while it
  // is being built, and the game, declared last, is destroyed first, while the server and the
  // overlay it uses still exist.
  support::LoopbackServer server;
  support::ParameterOverlay overlay{Settings{{"apprater_config_url", server.Url("/rater")}}};
  // Empty until Begin fills it, because the trigger and the kind differ from test to test and must
  // be served before the game starts.
  std::optional<support::Playthrough> game;
};

TEST_F(PlayedPrompt, OpensOnTheWayBackFromAMission) {
  Begin("show_apprater_1");
  GunData::SetPrimaryWeapon(2);
  game->Do("mission 2 kill easy\nfight 1");
  GameController::instance->EnemyKilled = 1000;
  game->Do("fight\ntap NavToMenu\nuntil has RaterWindow\ntap LaterButton");
  EXPECT_EQ(engine::SceneName(), "Menu3.0");
  EXPECT_FALSE(IsOpen());
}

TEST_F(PlayedPrompt, OpensOnceWhenAPaneCloses) {
  Begin("show_apprater_2");
  Global::SetLastGameStatus(LastGame::WIN);
  // The same visit is made twice. After the first the prompt must be there, or the tap on
  // LaterButton would find nothing; after the second it must stay away, without the settings being
  // fetched again.
  const std::string visitPane = "tap-text Mercenary\nwait 2\ntap BackButton\nwait 2";
  game->Do(visitPane + "\ntap LaterButton\n" + visitPane);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(server.Requests("/rater"), 1);
}

TEST_F(PlayedPrompt, IsOnlyHiddenByTheBackKey) {
  OpenBeforeTheLoadout("0");
  game->Do("back\nwait 2");
  EXPECT_FALSE(IsOpen());
  // Hiding the prompt is no answer, so no skip is stored. The briefing is still open, and pressing
  // Play again now has to reach the loadout.
  EXPECT_FALSE(Preferences::HasKey("RaterSkips"));

  PlayFromTheBriefing();
  EXPECT_EQ(MenuController::instance->Currentpane(), MenuController::instance->MissionArmory);
}

// One way out of the prompt and the traces it must leave. The defaults stand for no trace at all,
// so a row names only what its answer changes.
struct Exit {
  const char* name;
  const char* kind;
  const char* script;
  int rated = 0;
  int skips = 0;
  int silver = 0;
  std::string opens;
  bool endsOnTheCross = false;
};

class PromptBeforeTheLoadout : public PlayedPrompt, public testing::WithParamInterface<Exit> {};

TEST_P(PromptBeforeTheLoadout, RecordsTheAnswerAndGoesOn) {
  const Exit& exit = GetParam();
  OpenBeforeTheLoadout(exit.kind);
  // Both balances are noted once the prompt is open, so that the differences below come from the
  // answer alone.
  const int silver = Global::SoftBalance(), gold = Global::HardBalance();
  const auto menu = MenuController::instance;

  game->Do(exit.script);
  if (exit.endsOnTheCross) TapButtonFor(&RaterWindow::CloseAction);
  game->Do("wait 2");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(menu->Currentpane(), menu->MissionArmory);
  EXPECT_FALSE(Global::BackAction);
  EXPECT_EQ(Preferences::GetInt("Rater"), exit.rated);
  EXPECT_EQ(Preferences::GetInt("RaterSkips"), exit.skips);
  EXPECT_EQ(Global::SoftBalance() - silver, exit.silver);
  EXPECT_EQ(Global::HardBalance(), gold);
  EXPECT_EQ(System::LastOpenedAddress(), exit.opens);
}

// The first Send is tapped while the message is still empty. It must leave the form open, or the
// typing and the second Send would have nowhere to go.
constexpr const char* kWrite = R"(
    tap-text "Write to us"
    tap-text Send
    type "More & more"
    tap-text Send
)";
// The message "More & more" has to arrive as More%20%26%20more; a bare & would end the body and
// start another field of the address.
constexpr const char* kMail =
    "mailto:post@corbask.invalid?subject=User%20Feedback&body=More%20%26%20more";

// Later and Cross count as a skip, the others as rated. RateAndClaim and RateAndLeave open the
// same page, but only the one that taps Claim gets the 100 silver. Written feedback pays 100 for
// kind 1 and nothing for kind 0. The lambda turns each row's name into a test name, so names must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    , PromptBeforeTheLoadout,
    testing::Values(
        Exit{"Later", "0", "pause\nresume\ntap LaterButton", 0, 1},
        Exit{"Cross", "1", "", 0, 1, 0, "", true},
        Exit{"FewStars", "0", "tap AppRaterThanksButton 2\nuntil text Thanks\ntap Button1", 1},
        Exit{"ManyStars", "0", "tap RateAppButton\npause\nresume", 1, 0, 0, kReviewPage},
        Exit{"RateAndClaim", "1", "tap-text \"Rate now\"\nwait 1.1\ntap-text Claim", 1, 0, 100,
             kReviewPage},
        Exit{"RateAndLeave", "1", "tap-text \"Rate now\"\nwait 1.1", 1, 0, 0, kReviewPage, true},
        Exit{"Feedback", "0", kWrite, 1, 0, 0, kMail},
        Exit{"RewardedFeedback", "1", kWrite, 1, 0, 100, kMail}),
    [](const auto& info) { return info.param.name; });

TEST(PromptAtStartUp, StopsComingOnceItHasBeenPutOffOftenEnough) {
  const support::ParameterOverlay overlay(
      support::RaterSettings({{"apprater_config_url", ""}, {"apprater_not_now_never_show", "2"}}));
  const platform::TemporaryFolder data;
  const auto play = [&](const std::string& script) {
    return support::PlayInNewProcess(fmt::format("--network wifi --resources '{}' --data-dir '{}'",
                                                 overlay.Path().string(), data.Path().string()),
                                     kSettledPlayer + script);
  };
  // With a limit of 2 the first refusal is stored as 1. The second reaches the limit and is stored
  // as -1 instead of 2, after which the third process must find no prompt.
  play("tap LaterButton\nexpect RaterSkips 1");
  play("tap LaterButton\nexpect RaterSkips -1");
  EXPECT_TRUE(play("wait 1\nfind RaterWindow")["objects"].empty());
}

}  // namespace
}  // namespace game
