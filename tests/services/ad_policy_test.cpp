/*
 * Feeds small JSON configs and saved counters to the ad policy, then asks which group applies,
 * when an ad may show and which counters outlive a run. StartWith plays the start of a run: it
 * stores the config, loads it and counts the session. Preferences outlast the handler, which is
 * how one run hands its counters to the next. The last test is separate and turns birth dates,
 * ratings and scenarios into a content filter.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/frame.h"
#include "platform/calendar.h"
#include "platform/preferences.h"
#include "services/ads/ad_helper.h"
#include "services/ads/ad_parameters.h"
#include "services/ads/age/age_tag_manager.h"
#include "services/ads/config/ad_config_downloader.h"
#include "services/ads/config/ad_config_handler.h"

namespace Zanth::Ads::Internal {
namespace {

using platform::Preferences;

/// A run of the app with these country groups, and the counters that earlier runs have left.
engine::Ref<AdConfigHandler> StartWith(const std::string& groups, const char* locale = "en-GB") {
  Preferences::SetString("AdConfig", R"({"countryGroups": [)" + groups + "]}");
  const auto handler = AdConfigHandler::Create({});
  // The locale has to be set before the prefs are loaded, because the country group is chosen by
  // it.
  handler->currentLocale = locale;
  handler->LoadAdPrefs();
  handler->IncrementSessionCounter();
  return handler;
}

// The group names no countries, and the tests rely on it applying all the same under the en-GB
// that StartWith uses by default.
std::string GroupOfRules(const std::string& rules) {
  return R"({"defaultConfig": {"showTriggers": ["exit"], "counters": [)" + rules + "]}}";
}

TEST(AdPolicy, IsChosenByLocaleThenCountryThenForAll) {
  // An exact locale wins wherever it is listed, so de-AT is chosen even after "all". Between a
  // match on the country alone and "all", the one listed first wins: "-AT" before "all" is chosen,
  // after it is not. A locale without a country, such as "de", falls through to "all".
  const struct {
    const char* locale;
    std::vector<std::string> groups;
    std::string chosen;
  } cases[] = {{"de-AT", {"de-DE", "-AT", "all"}, "-AT"},
               {"de-AT", {"all", "-AT"}, "all"},
               {"de-AT", {"all", "de-AT"}, "de-AT"},
               {"es-US", {"en-US", "all"}, "en-US"},
               {"de", {"de", "all"}, "all"},
               {"", {"-AT", "all"}, "all"},
               {"fr-FR", {"de-DE"}, ""}};
  for (const auto& [locale, names, chosen] : cases) {
    std::vector<std::string> groups;
    for (const std::string& name : names) {
      // Each group has its own name as its show trigger, so asking for a name tells whether that
      // group was chosen. The doubled braces are how fmt writes a single one.
      groups.push_back(fmt::format(
          R"({{"countries": ["{0}"], "defaultConfig": {{"showTriggers": ["{0}"]}}}})", name));
    }
    const auto handler = StartWith(fmt::to_string(fmt::join(groups, ",")), locale);
    for (const std::string& name : names) {
      EXPECT_EQ(handler->CanShowIngameInterstitial(name), name == chosen) << locale << " " << name;
    }
  }
}

TEST(AdPolicy, MovesFromTheFirstThresholdToTheRegularOne) {
  const auto handler = StartWith(GroupOfRules(R"(
      {"name": "games", "triggers": ["play"], "firstCounter": 2, "counter": 4, "resetOnShow": true,
       "decrementedByRewardedVideo": true},
      {"name": "off", "enabled": false, "firstCounter": 99, "sessionOnly": true, "resetOnShow": true})"));
  // Counts the games played until an ad may show, then acts out the showing. The limit of 10 ends
  // the loop if the policy never gives way, and the "other" trigger must not bring the ad any
  // nearer. The disabled rule, with its threshold of 99, would push the count to that limit if it
  // were obeyed.
  const auto gamesToAnAd = [&] {
    int games = 0;
    for (; !handler->CanShowIngameInterstitial("exit") && games < 10; ++games) {
      handler->IncrementCountersForTrigger("play", 1);
      handler->IncrementCountersForTrigger("other", 1);
    }
    handler->ResetCountersOnIngameShow();
    // From here on the rule's "counter" of 4 applies in place of its "firstCounter" of 2.
    handler->firstGameInterstitialShown = true;
    return games;
  };
  EXPECT_EQ(gamesToAnAd(), 2);
  EXPECT_EQ(gamesToAnAd(), 4);
  // The counter was reset to 0 when the last ad showed, so the video takes it to -1 and five games
  // are needed to reach 4.
  handler->DecrementCountersOnVideoShow();
  EXPECT_EQ(gamesToAnAd(), 5);
}

TEST(AdPolicy, KeepsOnlyLifetimeCountersAcrossRuns) {
  const std::string group = GroupOfRules(R"({"name": "kept", "triggers": ["play"]},
      {"name": "brief", "triggers": ["play"], "sessionOnly": true},
      {"name": "session", "sessionOnly": true})");
  // The saved counters are broken JSON on purpose; the first run has to start from nothing instead
  // of failing.
  Preferences::SetString("AdM_Counters", R"({"counters": [7)");
  StartWith(group)->IncrementCountersForTrigger("play", 5);

  const auto second = StartWith(group);
  // StartWith has already counted this run, so the second call must change nothing: two runs give
  // 2. The stored text also shows that "session" stays a lifetime counter although the config
  // calls it session-only.
  second->IncrementSessionCounter();
  EXPECT_TRUE(second->IsConfigReady());
  EXPECT_EQ(second->GetCounterValue("kept"), 5);
  EXPECT_EQ(second->GetCounterValue("brief"), 0);
  EXPECT_THAT(Preferences::GetString("AdM_Counters"),
              testing::HasSubstr(R"("session":{"name":"session","value":2,"sessionOnly":false})"));

  // By now "kept" is stored as a lifetime counter, and a config that declares it session-only is
  // expected not to become ready.
  EXPECT_FALSE(
      StartWith(GroupOfRules(R"({"name": "kept", "sessionOnly": true})"))->IsConfigReady());
}

TEST(AdPolicy, ChangesWithTheTimePlayedButNotForAStall) {
  const auto handler = StartWith(R"({"subconfigs": [
      {"requiredCounters": [{"counterName": "session", "condition": "=>"}], "showTriggers": ["exit"]},
      {"requiredCounters": [{"counterName": "session_time", "value": 30}], "entryEnabled": true}]})");
  handler->firstSceneLoaded = true;
  // Twenty frames of five seconds add 20 to the count, not 100, so a long frame is worth one
  // second at most. That leaves it short of the 30 that the second subconfig requires.
  for (int frame = 0; frame < 20; ++frame) engine::StepFrame(5);
  EXPECT_EQ(handler->GetCounterValue("session_time"), 20);
  EXPECT_FALSE(handler->IsEntryInterstitialEnabled());
  EXPECT_THAT(handler->GetDebugString(),
              testing::HasSubstr("\n<color=#EE4422>Default [Current]</color>\n"));
  for (int frame = 0; frame < 41; ++frame) engine::StepFrame(1);
  EXPECT_TRUE(handler->IsEntryInterstitialEnabled());
  const std::string report = handler->GetDebugString();
  // The class without a line break keeps the match within one line, so the mark has to stand on
  // the subconfig's own entry.
  EXPECT_THAT(report, testing::ContainsRegex("session_time[^\n]*30 \\[Current\\]</color>\n"));
  EXPECT_THAT(report, testing::HasSubstr("\nDefault\n"));
}

TEST(AdPolicy, ThatCannotBeReadGivesWayToTheBuiltInOne) {
  const auto handler = StartWith("{broken");
  EXPECT_EQ(handler->downloader->CurrentConfigSource(), AdConfigDownloader::ConfigSource::Local);
  EXPECT_TRUE(handler->AreAnyIngameInterstitialsActive());
}

TEST(AgeFilter, FollowsTheAgeTheRatingAndTheScenario) {
  using namespace std::chrono;
  using enum AdContentFiltering;
  const struct {
    const char* document;
    const char* rating;
    year_month_day born;
    int age;
    AdContentFiltering filter;
  } cases[] = {
      {"{}", "T", 2013y / 3 / 2, 13, T},
      {"{}", "AO", 2006y / 3 / 3, 19, MA},
      {"{}", "AO", 2018y / 1 / 1, 8, PG},
      {"{}", "E", 1990y / 1 / 1, 36, G},
      {"{}", "unheard of", 1990y / 1 / 1, 36, G},
      {R"({"DefaultAge": 21, "Scenarios": {"AGE>rating": "custom_age"}})", "E", 2020y / 1 / 1, 6,
       MA},
      {R"({"scenarios": {"age<rating": "user_age"}})", "AO", 1990y / 1 / 1, 36, G},
  };
  // The date is fixed so that birthdays can be tested to the day: someone born on 2 March 2013 is
  // 13 today, and someone born on 3 March 2006 is still 19.
  platform::Calendar::Set(local_days(2026y / 3 / 2));
  for (const auto& [document, rating, born, age, filter] : cases) {
    // The config and the rating are static, so every row sets both; otherwise a scenario would
    // carry over into the next row.
    AgeTagManager::currentConfig = AgeTagConfig::FromJson(document).value();
    AdParameters::current.applicationContentRating = rating;
    AdHelper::SetAgeFilter(born);
    EXPECT_EQ(AgeTagManager::GetAge(), age);
    EXPECT_EQ(AdHelper::AdContentFilteringVal(), filter) << document << " " << rating;
  }
}

}  // namespace
}  // namespace Zanth::Ads::Internal
