/*
 * Follows free gold from the offer page to the balance: refused offline, paid once in the menu,
 * paid quietly during a mission, and still paid after a restart. The tests join short scripts into
 * one run and compare the gold before and after sign-up.
 */
#include "platform/offerwall.h"

#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "services/offerwall/placement_offerwall.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using platform::Offerwall;
using playtest::ShowsText;

const std::string kToMenu = R"(
    pref TutorialDone 1
    pref LastTakenDailyReward "2026-03-02 00:00:00"
    menu
    wait 1
)";
// Begins and ends with a line break, so it can be appended to a command that has none and followed
// directly by another.
const std::string kToPage = R"(
    tap FreeGoldButton
    tap Button1
    until text Offers 1
)";
// Has no line break in front, so it must follow a script that ends with one.
const std::string kSignUp = "tap-text \"Sign up\"\n";

host::Options Online() {
  host::Options options = playtest::DefaultOptions();
  options.network = platform::Reachability::Wifi;
  return options;
}

TEST(FreeGold, NeedsAConnection) {
  support::Playthrough game;
  game.Do(kToMenu + "tap FreeGoldButton\nuntil text \"No internet connection.\" 1\ntap Button1");

  // Coming online later does not make up for the connection that failed at start-up.
  platform::System::OverrideReachability(platform::Reachability::Wifi);
  EXPECT_THROW(game.Do(kToPage), std::runtime_error);
  // Setting up again, now that there is a connection, is what makes the page reachable.
  PlacementOfferwall::instance->Setup();
  game.Do("wait 1" + kToPage);
}

TEST(FreeGold, IsPaidOnceInTheMenu) {
  support::Playthrough game(Online());
  game.Do(kToMenu);
  const int gold = Global::HardBalance();
  // Visiting the page without signing up must pay nothing.
  game.Do(kToPage + "wait 1\nback\nwait 2");
  EXPECT_EQ(Global::HardBalance(), gold);

  game.Do(kToPage + kSignUp + "wait 1\nback\nuntil text \"You've just erned 25 Gold.\" 2");
  EXPECT_TRUE(ShowsText(std::to_string(gold + Offerwall::kOfferGold)));

  game.Do("tap Button1" + kToPage);
  // An offer that was taken is gone from the page, so a second visit can't earn it again.
  EXPECT_FALSE(ShowsText("Sign up"));
  game.Do("wait 1\nback\nwait 2");
  EXPECT_EQ(Global::HardBalance(), gold + Offerwall::kOfferGold);
}

TEST(FreeGold, ArrivesDuringAMissionWithoutAPopup) {
  support::Playthrough game(Online());
  game.Do(kToMenu + kToPage + kSignUp);
  // Read straight after the sign-up, before its gold has arrived.
  const int gold = Global::HardBalance();

  // While the game is not listening, the service holds its report back.
  PlacementOfferwall::instance->SetEnabled(false);
  game.Do("mission 2 kill easy\nfight 1");
  ASSERT_EQ(Global::HardBalance(), gold);
  PlacementOfferwall::instance->SetEnabled(true);
  game.Do("wait 2");
  EXPECT_THAT(engine::SceneName(), testing::StartsWith("Level_"));
  EXPECT_EQ(Global::HardBalance(), gold + Offerwall::kOfferGold);
  EXPECT_FALSE(ShowsText("erned"));
}

TEST(FreeGold, ThatIsStillOwedArrivesAtTheNextStartAndNeverAgain) {
  const platform::TemporaryFolder data;
  // Each call is a process of its own on the same data folder, so only what was saved there
  // carries over. The script passed in must end with a line break, because the balance query is
  // joined to it.
  const auto goldAfter = [&](const std::string& script) -> int {
    return support::PlayInNewProcess(
        fmt::format("--network wifi --data-dir '{}'", data.Path().string()),
        kToMenu + script + "pref com.tallowmere.corbask.currencies.GoldCoins.balance")["value"];
  };
  // This run stops right after the sign-up, so it reports the balance before payment. The next
  // start adds the gold and the third must leave it unchanged.
  const int gold = goldAfter(kToPage + kSignUp);
  EXPECT_EQ(goldAfter("wait 2\n"), gold + Offerwall::kOfferGold);
  EXPECT_EQ(goldAfter("wait 2\n"), gold + Offerwall::kOfferGold);
}

}  // namespace
}  // namespace game
