/*
 * Tests the rater's rules through a subclass whose counters and window are plain members that a
 * test can change. Settings reach the rules from an overlay read at Init, from a direct LoadValues
 * or from a document fetched off a loopback server. Stepped frames and network polling advance
 * separately, so a download test chooses which of the two moves.
 */
#include <thread>

#include "engine/scene/scene.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "services/rater/standard_rater_base.h"
#include "tests/support/frames.h"
#include "tests/support/loopback_server.h"
#include "tests/support/rater_setup.h"

namespace Zanth::Rater {
namespace {

using Controller::ConditionOperator;
using platform::Preferences;
using platform::System;
using support::RaterSettings;
using support::Settings;
using testing::HasSubstr;
using Rules = Controller::AppRaterController;
using enum RaterShowResult;

constexpr const char* kTrigger = "show_apprater_2";

class TestRater : public Standard::StandardRaterBase<TestRater> {
 public:
  // In the order of the getters: sessions, games, balance, wins in a row.
  std::array<int, 4> counters{};
  bool isWindowReady = true;
  int openings = 0;

  void Init() override {
    // Each getter captures its index by value and reads the member when called, so a test may
    // change a counter after Init without running it again.
    const auto counter = [this](int i) { return [this, i] { return counters[i]; }; };
    StandardRaterCore::Init({counter(0), counter(1), counter(2), counter(3),
                             [this] { return isWindowReady; }, [this] { ++openings; }});
  }
};

class RatingPrompt : public testing::Test {
 protected:
  /// With no address among `builtIn`, nothing is downloaded.
  void Begin(Settings builtIn = {}, const std::vector<std::string>& removed = {}) {
    // insert leaves an address that the test passed in place.
    builtIn.insert({"apprater_config_url", ""});
    overlay.emplace(RaterSettings(builtIn), removed);
    platform::Resources::SetOverlay(overlay->Path());
    System::OverrideReachability(platform::Reachability::Wifi);
    rater->Init();
  }

  static RaterShowResult Answer() { return Rules::CanShowRaterForTrigger(kTrigger); }
  static std::string Document(const Settings& settings) { return nlohmann::json(settings).dump(); }

  /// The game's clock stands still while the server is at work.
  static void AwaitDownload() {
    // The request needs frames to get started; without them the loop below could find nothing
    // pending and end at once.
    support::RunFrames(2);
    while (platform::HttpRequestsPending()) {
      platform::PollHttp();
      std::this_thread::yield();
    }
    support::RunSeconds(0.2f);
  }

  std::optional<support::ParameterOverlay> overlay;
  engine::Ref<TestRater> rater = TestRater::Instance();
};

TEST_F(RatingPrompt, IsOffAsShipped) {
  System::OverrideReachability(platform::Reachability::Wifi);
  rater->Init();
  EXPECT_EQ(Answer(), IsNotEnabled);
  EXPECT_FALSE(engine::FindObject("DownloadManagerInstance"));
}

TEST_F(RatingPrompt, GivesTheFirstReasonAgainstOpeningAndOpensOnce) {
  // Several reasons against opening hold at the same time. Each step below takes away the one
  // reported, which uncovers the next and so pins their order.
  Preferences::SetInt("Rater", 1);
  Preferences::SetInt("RaterSkips", -1);
  Begin({{"apprater_cond_gamesession", "1"}});
  rater->isWindowReady = false;
  System::OverrideReachability(platform::Reachability::None);

  EXPECT_EQ(Rules::CanShowRaterForTrigger("show_apprater_1"), InactiveTrigger);
  EXPECT_EQ(Answer(), AlreadyRated);
  Preferences::DeleteKey("Rater");
  // Init runs again after each deleted key so that the rater takes up the change. The window and
  // the connection are asked afresh for each answer and need no such call.
  rater->Init();
  EXPECT_EQ(Answer(), SkippedTooManyTimes);
  Preferences::DeleteKey("RaterSkips");
  rater->Init();
  EXPECT_EQ(Answer(), WindowNotReady);
  rater->isWindowReady = true;
  EXPECT_EQ(Answer(), NoConnection);
  System::OverrideReachability(platform::Reachability::Carrier);
  EXPECT_EQ(Answer(), ConditionsNotSatisfied);
  EXPECT_FALSE(rater->Show(kTrigger));

  rater->counters[0] = 1;
  EXPECT_TRUE(rater->Show(kTrigger));
  EXPECT_FALSE(rater->Show(kTrigger));
  EXPECT_EQ(Answer(), AlreadyShown);
  EXPECT_EQ(rater->openings, 1);
}

TEST_F(RatingPrompt, NeedsEachCounterAtItsOwnTarget) {
  Begin({{"apprater_cond_gamesession", "4"},
         {"apprater_cond_game_counter", "3"},
         {"apprater_cond_minimum_game_balance", " 2 "},
         {"apprater_cond_minimum_win_in_row", "1"}});
  rater->counters = {4, 3, 2, 1};
  EXPECT_EQ(Answer(), Ok);
  // One counter at a time goes below its target and then above it, the sessions from 4 to 3 to 5,
  // so each failure is due to that counter alone. The 5 shows in the debug string.
  for (int& counter : rater->counters) {
    --counter;
    EXPECT_EQ(Answer(), ConditionsNotSatisfied);
    counter += 2;
  }
  EXPECT_THAT(rater->GetDebugString(),
              HasSubstr("apprater_cond_gamesession => 5 [GEqualThan] 4 = True\n"));
}

TEST_F(RatingPrompt, ComparesByEachOperator) {
  using enum ConditionOperator;
  // The columns are the values 0, 1 and 2 against a target of 1.
  const std::map<ConditionOperator, std::array<bool, 3>> belowAtAndAbove = {
      {Equal, {0, 1, 0}},      {NotEqual, {1, 0, 1}},    {LessThan, {1, 0, 0}},
      {LEqualThan, {1, 1, 0}}, {GreaterThan, {0, 0, 1}}, {GEqualThan, {0, 1, 1}}};
  // The flag has no getter until the second loop, yet the first loop's answers follow the session
  // alone: a condition without a getter does not block.
  Begin({{"apprater_cond_gamesession", "1"}, {"apprater_cond_flag", "true"}});
  for (const auto& [comparison, holds] : belowAtAndAbove) {
    for (int value = 0; value < 3; ++value) {
      Rules::SetCondition<int>(
          "apprater_cond_gamesession", [value] { return value; }, comparison);
      EXPECT_EQ(rater->CanShow(kTrigger), holds[value]) << NameOf(comparison) << value;
    }
  }
  for (const bool flag : {false, true}) {
    Rules::SetCondition<bool>(
        "apprater_cond_flag", [flag] { return flag; }, Equal);
    EXPECT_EQ(rater->CanShow(kTrigger), flag);
  }
}

TEST_F(RatingPrompt, StaysClosedOnAMissingKeyOrAnOddValue) {
  Begin({}, {"apprater_link"});
  EXPECT_EQ(Answer(), IsNotEnabled);

  const auto load = [](const Settings& values) {
    Rules::LoadValues({values.begin(), values.end()});
  };
  // Each of the nine settings is left out in turn, and one missing is enough to turn the rater
  // off.
  for (const auto& [key, value] : RaterSettings()) {
    Settings values = RaterSettings();
    values.erase(key);
    load(values);
    EXPECT_EQ(Answer(), IsNotEnabled) << key;
  }
  // A counter of 0 would pass -0.5 or -99999999999 if they were compared as numbers. A target that
  // is not a whole number within range must fail its condition instead.
  for (const char* target : {"", "many", "-0.5", "false", "-99999999999"}) {
    load(RaterSettings({{"apprater_cond_game_counter", target}}));
    EXPECT_EQ(Answer(), ConditionsNotSatisfied) << target;
  }
  for (const std::string enabled : {"YES", "Yes", "1"}) {
    load(RaterSettings({{"apprater_enabled", enabled}}));
    EXPECT_EQ(rater->CanShow(kTrigger), enabled == "YES");
  }
}

TEST_F(RatingPrompt, TakesAGoodDocumentAndKeepsTheBuiltInMail) {
  support::LoopbackServer server;
  server.Serve("/rater", Document(RaterSettings({{"apprater_reward_soft", "100"}})));
  Begin({{"apprater_config_url", server.Url("/rater")},
         {"apprater_enabled", "false"},
         {"apprater_kind", "1"},
         {"apprater_mail", "post@corbask.invalid"}});
  // No trigger has this name, so the answer also shows that a running download is reported before
  // the trigger is looked at.
  EXPECT_EQ(Rules::CanShowRaterForTrigger("any"), ConfigBeingDownloaded);

  AwaitDownload();
  EXPECT_EQ(Answer(), Ok);
  EXPECT_EQ(rater->RateRewardSoft(), 100);
  // The document names no kind, and the built-in 1 does not survive it: the document replaces the
  // built-in values as a whole, apart from the mail.
  EXPECT_EQ(rater->RaterWindowVariant(), 0);
  EXPECT_EQ(rater->RaterFeedbackMail(), "post@corbask.invalid");
  EXPECT_FALSE(engine::FindObject("DownloadManagerInstance"));
}

TEST_F(RatingPrompt, KeepsTheBuiltInValuesAfterABadAnswer) {
  // Every document made here names another trigger, so one wrongly accepted would turn the answer
  // from Ok to InactiveTrigger.
  const auto other = [](Settings changes, const std::string& without = {}) {
    changes.insert({{"apprater_trigger", "other"}, {"apprater_cond_extra", "1"}});
    Settings settings = RaterSettings(changes);
    settings.erase(without);
    return Document(settings);
  };
  const std::vector<std::pair<std::string, int>> answers = {
      {other({}), 404},
      {other({}), 500},
      {"", 200},
      {"null", 200},
      {"[1]", 200},
      {R"({"apprater_trigger": )", 200},
      {std::string(100'000, '['), 200},
      {other({}).replace(0, 1, R"({"apprater_kind": 1,)"), 200},
      {other({}, "apprater_link"), 200},
      {other({}, "apprater_cond_extra"), 200},
      {other({{"apprater_config_id", ""}}), 200},
      {other({{"apprater_analytics_later", "no bar"}}), 200}};

  support::LoopbackServer server;
  // The built-in values hold the extra condition too, so that a document without it lacks
  // something they have.
  Begin({{"apprater_cond_extra", "1"}});
  rater->SetConfigUrlOverride(server.Url("/rater"));
  const auto download = [&](const std::string& body, int status) {
    server.Serve("/rater", body, status);
    Rules::DownloadConfig();
    AwaitDownload();
  };
  for (const auto& [body, status] : answers) {
    download(body, status);
    EXPECT_EQ(Answer(), Ok) << body.substr(0, 400);
    // Received means only that the server answered 200; a body that is then rejected counts as
    // well.
    EXPECT_EQ(Rules::ConfigReceived(), status == 200);
  }
  download(other({}), 200);
  EXPECT_EQ(Answer(), InactiveTrigger);
}

TEST_F(RatingPrompt, GivesUpOnALateDocument) {
  support::LoopbackServer server;
  server.Stall("/rater");
  Begin({{"apprater_config_url", server.Url("/rater")}});
  support::RunFrames(2);
  while (server.Requests("/rater") == 0) platform::PollHttp();

  // The limit is about five seconds of game time. With the two frames above, 290 frames are still
  // within it and 314 are past it, where the built-in values take over.
  support::RunSeconds(4.8f);
  EXPECT_EQ(Answer(), ConfigBeingDownloaded);
  support::RunSeconds(0.4f);
  EXPECT_EQ(Answer(), Ok);

  // Serving the path releases the stalled request. Its document would turn the rater off, so Ok
  // shows that it came too late to be taken.
  server.Serve("/rater", Document(RaterSettings({{"apprater_enabled", "false"}})));
  AwaitDownload();
  EXPECT_EQ(Answer(), Ok);
}

TEST_F(RatingPrompt, DownloadsNothingOnceRated) {
  Preferences::SetInt("Rater", 1);
  Begin({{"apprater_config_url", "http://127.0.0.1:1/rater"}});
  EXPECT_EQ(Answer(), AlreadyRated);
  EXPECT_FALSE(engine::FindObject("DownloadManagerInstance"));
}

TEST_F(RatingPrompt, CountsNoSkipsWithoutALimit) {
  Begin({}, {"apprater_not_now_never_show"});
  rater->NoAction();
  EXPECT_FALSE(Preferences::HasKey("RaterSkips"));
}

TEST_F(RatingPrompt, ReportsTheReturnFromTheReviewPageOnce) {
  Begin({{"apprater_analytics_4-5", "rater|high"}, {"apprater_analytics_back-4-5", "rater|back"}});
  std::string reports;
  rater->SetAnalyticsAction(
      [&](const auto& category, const auto& action) { reports += category + ":" + action + " "; });
  // Only the high rating and the first resume after it add to the reports; the skip before them
  // and the second resume add nothing.
  rater->NoAction();
  rater->HighAction();
  rater->OnResume();
  rater->OnResume();
  EXPECT_EQ(reports, "rater:high rater:back ");
  EXPECT_EQ(System::LastOpenedAddress(), "https://store.invalid/corbask");
}

TEST_F(RatingPrompt, OpensNoReviewAddressThatIsNotOfTheWeb) {
  Begin({{"apprater_link", "file:///bin/sh"}});
  rater->HighAction();
  EXPECT_EQ(System::LastOpenedAddress(), "");
}

}  // namespace
}  // namespace Zanth::Rater
