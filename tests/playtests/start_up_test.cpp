/*
 * Playtests of what stands between starting the game and its menu: the question for a birth date,
 * the privacy screen and, from the third start, an ad. The first start is played within the test,
 * while later starts run as separate processes on one data folder, because they depend on a stored
 * count. The privacy tests use a loopback server both as the text's source and as the address that
 * proves a connection, so serving or leaving out a page selects the outcome.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/loading/loader.h"
#include "platform/system.h"
#include "services/info/privacy_policy.h"
#include "tests/support/loopback_server.h"
#include "tests/support/playthrough.h"
#include "tests/support/rater_setup.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;

// Places of the three lists on the date screen, used as the index in "tap Dropdown".
constexpr int kDay = 0, kMonth = 1, kYear = 2;

/// Drags a finger up the middle of the screen, or down for a negative distance.
void Drag(support::Playthrough& game, int fromY, int distance) {
  // The second move repeats the same point, so the finger is at rest when it lifts.
  game.Do(fmt::format(
      "touch 0 down 640 {0}\ntouch 0 move 640 {1}\ntouch 0 move 640 {1}\ntouch 0 up 640 {1}", fromY,
      fromY + distance));
}

TEST(FirstStart, TakesOnlyARealDateInThePast) {
  support::Playthrough game;
  const auto pick = [&](int list, const char* entry) {
    game.Do(fmt::format("tap Dropdown {}\ntap-text {}", list, entry));
  };
  // Judged by the stored age and not by the screen: the preference stays null until a date has
  // been taken.
  const auto isAccepted = [&] {
    game.Do("tap-text Confirm");
    return !game.Do("pref UserAge")["value"].is_null();
  };
  game.Do("pref TutorialDone 1\nuntil text Confirm\nback\nwait 1");
  EXPECT_FALSE(ShowsText("Privacy policy")) << "The link has no address";
  EXPECT_FALSE(game.Can("tap WatchVideo"));

  // The year list has not been touched and stands at 1900, which divides by 100 but not by 400, so
  // its February ends on the 28th.
  pick(kDay, "29");
  pick(kMonth, "FEB");
  EXPECT_FALSE(isAccepted()) << "1900 was no leap year";
  EXPECT_TRUE(ShowsText("Wrong date!"));

  game.Do("tap Dropdown 2");
  // The wanted year is far down the list and can be tapped only after it has been dragged into
  // view.
  for (int i = 0; i < 4; ++i) Drag(game, 280, -220);
  game.Do("tap-text 2026");
  pick(kMonth, "MAR");
  pick(kDay, "02");
  EXPECT_FALSE(isAccepted()) << "Today";
  // Takes the chosen year back, which must make the date incomplete and not fall back on an
  // earlier choice.
  pick(kYear, "-");
  EXPECT_FALSE(isAccepted());
  // Day and month are still today's, so this player turns 20 on this very day, and the age stored
  // below must be 20 and not 19.
  pick(kYear, "2006");
  EXPECT_TRUE(isAccepted());

  game.Do("wait 1\nexpect UserAge 20\nexpect vandrupel 1\nexpect adContentFiltering G");
  EXPECT_FALSE(engine::Find<Loader>());
  EXPECT_EQ(Global::HardBalance(), 10);
}

TEST(FirstStart, KeepsTheScreenAwakeAndLoadsTheMenuAtLowPriority) {
  support::Playthrough game;
  // Both values are read before the start as well, to show that the start is what changes them.
  EXPECT_FALSE(platform::System::KeepsScreenAwake());
  EXPECT_EQ(engine::Graphics::BackgroundLoadingPriority(), engine::ThreadPriority::Normal);
  game.Do("pref TutorialDone 1\nuntil text Confirm");
  EXPECT_TRUE(platform::System::KeepsScreenAwake());
  EXPECT_EQ(engine::Graphics::BackgroundLoadingPriority(), engine::ThreadPriority::Low);
}

TEST(LaterStart, AsksNothingAndFromTheThirdShowsAnAdIfOnline) {
  const platform::TemporaryFolder data;
  const auto run = [&](const char* network, const char* script) {
    return support::PlayInNewProcess(
        fmt::format("--data-dir '{}' --network {}", data.Path().string(), network), script);
  };
  // All four runs share the data folder, and each counts as a start. This one leaves the date
  // unconfirmed, yet the second run must get past the loader without a touch.
  run("wifi", "pref TutorialDone 1\nuntil text Confirm\nmenu");
  EXPECT_THAT(run("wifi", "wait 4\nfind Loader")["objects"], testing::IsEmpty());
  EXPECT_THAT(run("wifi", "until has CloseAd 4\nback\nwait 0.2\nfind Loader")["objects"],
              testing::IsEmpty());
  // The fourth start is offline, so it must get past the loader with no ad to close.
  EXPECT_THAT(run("none", "wait 2\nexpect SesionCounter 4\nfind Loader")["objects"],
              testing::IsEmpty());
}

/// A player whose age is known, and who is therefore shown the privacy screen.
class Privacy : public testing::Test {
 protected:
  Privacy() { game.Do("pref TutorialDone 1\npref UserAge 30\nuntil text Continue"); }

  // Order matters here: the settings need the server's address, and the game needs the options
  // made from the settings. All three are ready when the constructor's body runs.
  support::LoopbackServer server;
  const support::ParameterOverlay settings{
      {{"url_privacy_policy", server.Url("/policy")}, {"url_reachability", server.Url("/")}}};
  support::Playthrough game{settings.OnlineOptions()};
};

TEST_F(Privacy, ScrollsThroughALongTextWithFewParagraphsActive) {
  std::string text;
  // Clause i gets i % 5 extra line breaks, from none to four, so the paragraphs differ in height
  // and the scrolling cannot count on equal steps.
  for (int i = 1; i <= 40; ++i)
    text += fmt::format("Clause {}.{}\r\n\r\n", i, std::string(i % 5, '\n'));
  // An empty page is enough: the root only has to answer for the game to believe it is online and
  // fetch the text.
  server.Serve("/", "");
  server.Serve("/policy", text + "The end.");
  game.Do("tap-text \"Read the policy\"\nuntil text \"Clause 1.\"");

  const auto content = engine::FindObject("Paragraphs");
  // Scrolls to the end and back again, as paragraphs have to return in both directions.
  for (const auto& [distance, goal] : {std::pair(150, "The end."), std::pair(-150, "Clause 1.")}) {
    for (int drags = 0; !ShowsText(goal); ++drags) {
      // Ends the test if the goal never comes into view, where the loop would otherwise run for
      // ever.
      ASSERT_LT(drags, 100) << goal;
      Drag(game, 310, distance);
      // At most 8 paragraphs may be active after any drag, although the text has 40 clauses and a
      // last line.
      EXPECT_LE(std::ranges::count_if(content->Children(), &engine::GameObject::IsActive), 8);
    }
  }
  game.Do("back\nexpect vandrupel 1\nwait 3");
  EXPECT_FALSE(engine::Find<Loader>());
}

TEST_F(Privacy, SaysWhenTheInternetDoesNotAnswer) {
  game.Do("tap-text \"Read the policy\"\nuntil text \"No internet connection.\"");
  // The root is not served, so the check of the connection fails, and the text itself must not
  // even be asked for.
  EXPECT_EQ(server.Requests("/policy"), 0);
}

TEST_F(Privacy, SaysWhenTheTextIsMissing) {
  // Here the root answers but the policy page does not exist, which must give a different message
  // from a missing connection.
  server.Serve("/", "");
  game.Do("tap-text \"Read the policy\"\nuntil text \"Unexpected error occurred.\"\nmenu");
}

}  // namespace
}  // namespace game
