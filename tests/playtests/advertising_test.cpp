#include <gmock/gmock.h>

#include "foundation/global.h"
#include "menus/loading/loader.h"
#include "mission/game_controller.h"
#include "mission/result/gameplay_mission_status.h"
#include "platform/ad_network/ad_network.h"
#include "platform/preferences.h"
#include "progression/daily/daily_reward_controller.h"
#include "services/ads/modules/module_manager.h"
#include "services/ads/sources/ad_mob_manager.h"
#include "services/ads/sources/mock_ad_setter.h"
#include "services/glue/ad_manager.h"
#include "services/glue/loading_ad_hack.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using platform::Preferences;
using platform::ads::AdNetwork;
using playtest::ShowsText;
using testing::ElementsAre;

/// An online player's third start, which is the first with an entry ad.
class ThirdStart {
 protected:
  explicit ThirdStart(bool editor = false) : game(Options(editor)) {
    game.Do("pref TutorialDone 1\npref GrenadeHint 1\npref vandrupel 1\npref PrimaryWeapon 2");
    // Two sessions are already counted, which makes this start the third.
    Preferences::SetString("AdM_Counters", R"({"counters": {"session": {"value": 2}}})");
    DailyRewardController::GetReward();
  }

  // Static because it is called while the first member is still being constructed.
  static host::Options Options(bool editor) {
    host::Options options = playtest::DefaultOptions();
    options.network = platform::Reachability::Wifi;
    options.editor = editor;
    return options;
  }

  support::Playthrough game;
};

// One way of showing ads, with the playtest commands that wait for an ad and end it in that way.
struct Source {
  std::string name;
  bool editor;
  std::string awaitAd, closeInterstitial, finishVideo, abandonVideo;
};

// The suite below names its tests after this text, so a name may hold nothing but letters, digits
// and underscores.
void PrintTo(const Source& source, std::ostream* out) { *out << source.name; }

class Ads : public testing::TestWithParam<Source>, protected ThirdStart {
 protected:
  // The parameter can be read this early because GoogleTest sets it before it constructs the
  // fixture.
  Ads() : ThirdStart(GetParam().editor) {}

  /// Returns the ad unit of the interstitial that it has waited for and closed.
  std::string SitThroughInterstitial() {
    game.Do(GetParam().awaitAd);
    // The editor's mock carries the unit itself, and otherwise the network is asked what is on the
    // screen. Either has to be read before the ad is closed.
    const auto mock = engine::Find<Zanth::Ads::MockAd>();
    const std::string unit = mock ? mock->adId : AdNetwork::OnScreen().value().adUnitId;
    game.Do(GetParam().closeInterstitial + "\nwait 0.2");
    return unit;
  }

  void WinAMissionAndLeave() {
    game.Do("mission 2 survive easy\nuntil text \"Tap to continue\"");
    GameController::instance->IntroOutro = {};
    game.Do("back\nwait 2");
    // Leaves no time to survive, so the mission ends now and need not be played out.
    GameController::instance->TimeToSurvive = 0;
    game.Do("until has GameplayMissionStatus");
    // A tap before leaving is allowed would do nothing, so this waits for up to 30 seconds.
    ASSERT_TRUE(game.session.Until([] { return GameplayMissionStatus::CanExitToMenu; }, 30));
    Global::SetLvlShowPopup(Global::Lvl());
    game.Do("tap GameplayMissionStatus\nuntil scene Menu3.0\nwait 0.2");
  }
};

TEST_P(Ads, ShowOnEntryAndAfterTheThirdMission) {
  EXPECT_EQ(SitThroughInterstitial(), "house-entry");
  EXPECT_FALSE(engine::Find<Loader>());
  EXPECT_FALSE(Global::BackAction) << "The closing tap reached the menu";

  // Counts as the first of three missions. The win after it is the second and brings no ad, and
  // the next win is the third and does.
  AdManager::Instance()->IncreaseGameplayCounter();
  WinAMissionAndLeave();
  EXPECT_FALSE(LoadingAdHack::overlay()->IsActive());
  WinAMissionAndLeave();
  ASSERT_TRUE(LoadingAdHack::overlay()->IsActive()) << AdManager::Instance()->GetDebugString();
  // A placeholder, so that the check after the ad can tell that the action has really been
  // cleared.
  Global::BackAction = [] {};
  EXPECT_EQ(SitThroughInterstitial(), "house-ingame");
  EXPECT_FALSE(LoadingAdHack::overlay()->IsActive());
  EXPECT_FALSE(Global::BackAction) << "The overlay's routine ended with the overlay";
  // The count starts again once the ad has been shown.
  EXPECT_EQ(AdManager::Instance()->GetCounterValue("missions"), 0);
}

TEST_P(Ads, PayTwoGoldOnceForAWholeVideoAndNothingForLess) {
  game.Do("menu");
  // Returns by how much the hard balance changes over one video, from the tap to a second after
  // its ending.
  const auto earnings = [&](const std::string& ending) {
    const int before = Global::HardBalance();
    game.Do("wait 9\ntap WatchVideo\n" + GetParam().awaitAd + "\n" + ending + "\nwait 1");
    return Global::HardBalance() - before;
  };
  EXPECT_EQ(earnings(GetParam().abandonVideo), 0);
  EXPECT_EQ(earnings(GetParam().finishVideo), 2);
  EXPECT_TRUE(ShowsText("12"));
  // Abandoned once more after a paid video, to show that the earlier success does not pay a second
  // time.
  EXPECT_EQ(earnings(GetParam().abandonVideo), 0);
}

INSTANTIATE_TEST_SUITE_P(From, Ads,
                         testing::Values(Source{"StandIn", false, "until has CloseAd 6",
                                                "tap CloseAd", "wait 5.1\ntap CloseAd",
                                                "wait 4.5\nback"},
                                         Source{"Editor", true, "until has MockAd 6",
                                                "touch 0 down 1200 690\ntouch 0 up 1200 690",
                                                "tap-text Success", "tap-text Failure"}),
                         testing::PrintToStringParamName());

class AdSource : public testing::Test, protected ThirdStart {
 protected:
  // In the order of the requests, repeats included, so a comparison also shows that nothing was
  // asked twice.
  static std::vector<std::string> RequestedUnits() {
    std::vector<std::string> units;
    for (const auto& sent : AdNetwork::Requests()) units.push_back(sent.adUnitId);
    return units;
  }

  void ExpectMenuWithoutAnAdWithin(int seconds) {
    game.Do("wait " + std::to_string(seconds));
    EXPECT_FALSE(engine::Find<Loader>());
    game.Do("tap WatchVideo\nuntil text \"Video not available\" 1");
  }
};

TEST_F(AdSource, ThatFailsIsAskedAgainUntilItAnswers) {
  AdNetwork::misbehaviour.failsLoads = true;
  ExpectMenuWithoutAnAdWithin(8);
  EXPECT_THAT(RequestedUnits(), ElementsAre("house-entry", "house-video"));
  // The network works again from here. Nothing else prompts a request, so both ads can become
  // ready within the 10 seconds only if the game asks again by itself.
  AdNetwork::misbehaviour = {};
  game.Do("wait 10");
  EXPECT_TRUE(AdManager::Instance()->IsInterstitialReady());
  EXPECT_TRUE(AdManager::Instance()->IsRewardedVideoReady());
}

TEST_F(AdSource, ThatStallsOnlyDelaysTheMenu) {
  AdNetwork::misbehaviour.stallsLoads = true;
  ExpectMenuWithoutAnAdWithin(12);
  // A load that never answers does not hold up the others: within 12 seconds the in-game unit is
  // asked for too, which the failing network above had not seen after 8.
  EXPECT_THAT(RequestedUnits(), ElementsAre("house-entry", "house-video", "house-ingame"));
}

TEST_F(AdSource, IsNeverAskedByABlacklistedVersion) {
  Preferences::SetString("AdConfig", R"({"appVersionNoAds": [7, 1], "countryGroups": [{}]})");
  ExpectMenuWithoutAnAdWithin(7);
  // Not even a request may go out, which is more than showing no ad.
  EXPECT_THAT(RequestedUnits(), testing::IsEmpty());
}

TEST_F(AdSource, ShowsNoEntryAdToAPlayerWhoHasRemovedThem) {
  Global::SetNoAds(true);
  game.Do("wait 2");
  EXPECT_FALSE(engine::Find<Loader>());
  EXPECT_FALSE(AdNetwork::OnScreen());
}

TEST_F(AdSource, TakesAMissingModulesPlaceAndIsToldOfAChild) {
  // No module of this name is registered in this test, so AdMob has to step in.
  Preferences::SetString("AdConfig", R"({"mediationSwitch": "HeyZap", "countryGroups": [{}]})");
  game.Do("pref UserAge 13\npref adContentFiltering pg\nmenu\nexpect mediationSource adMob");
  // The first request must already carry the age and the rating, because both are set before the
  // menu is opened.
  const auto& request = AdNetwork::Requests().at(0).request;
  EXPECT_EQ(request.childDirected, true);
  EXPECT_THAT(request.extras, ElementsAre(testing::Pair("max_ad_content_rating", "PG"),
                                          testing::Pair("tag_for_under_age_of_consent", "true")));
}

TEST_F(AdSource, MayBeAModuleFoundByName) {
  using namespace Zanth::Ads::Internal;
  // Made by name through the module manager and used as an ad source, so it has to be both.
  struct Module : ModuleObject, AdMobAdSetter {};
  // Static because the registration keeps its address, which must stay valid after the test has
  // ended.
  static Zanth::Multicast<> dismissed;
  ModuleManager::Register("Zanth.Ads.Internal.HeyzapManager",
                          {.construct = [] { return std::make_shared<Module>(); }});
  ModuleManager::Register("Zanth.Ads.Internal.HeyzapAdsListener",
                          {.events = {{"onInterstitialDismissedEvent", &dismissed}}});
  Preferences::SetString("AdConfig", R"({"mediationSwitch": "heyzap", "countryGroups": [{}]})");
  game.Do("menu\nexpect mediationSource heyzap");

  int reports = 0;
  AdManager::InterstitialDismissedEvent.Subscribe(this, [&] { ++reports; });
  // Raised by the module and counted at AdManager's own event, so the report has passed through
  // the whole connection.
  dismissed.Fire();
  EXPECT_EQ(reports, 1);
}

TEST(ModuleManager, HooksUpAHandlerWithAResultAndThenRefusesIt) {
  using Zanth::Ads::Internal::ModuleManager;
  static Zanth::Multicast<> raised;
  ModuleManager::Register("Zanth.Test.Listener", {.events = {{"onRaised", &raised}}});
  struct Listener {
    int calls = 0;
    int Counted() { return ++calls; }
    void Heard() { ++calls; }
  } listener;

  try {
    // The handler is connected before the refusal is thrown, so it is called later in spite of the
    // exception.
    ModuleManager::HookUpDelegate("Zanth.Test.Listener", "onRaised", &Listener::Counted, &listener);
    ADD_FAILURE() << "a handler with a result was taken";
  } catch (const std::invalid_argument& refusal) {
    EXPECT_STREQ(refusal.what(), "Delegate has a return type.");
  }
  ModuleManager::HookUpDelegate("Zanth.Test.Listener", "onRaised", &Listener::Heard, &listener);
  // The event does not exist, so the call returns without looking at the handler, whose result
  // would otherwise be refused.
  ModuleManager::HookUpDelegate("Zanth.Test.Listener", "onGone", &Listener::Counted, &listener);
  // Counted and Heard each add one, which makes the 2 below.
  raised.Fire();
  EXPECT_EQ(listener.calls, 2)
      << "both handlers of the event that is there, and no refusal of one that is not";
  // The event is static and the listener is local, so the connection has to be cut before the
  // listener goes.
  raised.Unsubscribe(&listener);
}

TEST_F(AdSource, ReportsABannerOnceHoweverOftenItIsAskedFor) {
  game.Do("menu");
  int reports = 0;
  AdManager::BannerReceivedEvent.Subscribe(this, [&] { ++reports; });
  Zanth::Ads::Internal::AdMobManager::Instance()->Init(
      {.appId = "test", .bannerAdUnitId = "banner"});
  // Asked for twice in a row, before the first banner can have arrived.
  AdManager::Instance()->CreateStandardBanner();
  AdManager::Instance()->CreateStandardBanner();
  game.Do("wait 1");
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace game
