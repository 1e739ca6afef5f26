#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The advertising policy, as its JSON document has it.
namespace Zanth::Ads::Internal {

/// A rule that paces in-game interstitials by one counter.
struct Counter {
  bool enabled = true;
  std::string name;
  /// What adds to the counter.
  std::vector<std::string> triggers;
  /// The thresholds before and after the run's first in-game interstitial.
  int firstCounter = 0;
  int counter = 0;
  bool resetOnShow = false;
  bool resetOnEntryShow = false;
  bool sessionOnly = false;
  std::string comparison = ">=";
  bool decrementedByRewardedVideo = false;

  static void Members(auto& self, auto visit) {
    visit("enabled", self.enabled);
    visit("name", self.name);
    visit("triggers", self.triggers);
    visit("firstCounter", self.firstCounter);
    visit("counter", self.counter);
    visit("resetOnShow", self.resetOnShow);
    visit("resetOnEntryShow", self.resetOnEntryShow);
    visit("sessionOnly", self.sessionOnly);
    visit("comparison", self.comparison);
    visit("decrementedByRewardedVideo", self.decrementedByRewardedVideo);
  }
};

struct SubConfigCondition {
  std::string counterName = "new";
  int value = 0;
  std::string condition = ">=";

  std::string ToString() const { return counterName + condition + std::to_string(value); }

  static void Members(auto& self, auto visit) {
    visit("counterName", self.counterName);
    visit("value", self.value);
    visit("condition", self.condition);
  }
};

/// One policy, and the conditions under which it may be chosen.
struct SubConfig {
  std::vector<SubConfigCondition> requiredCounters;
  bool entryEnabled = false;
  /// The moments at which an in-game interstitial may show.
  std::vector<std::string> showTriggers;
  std::vector<Counter> counters;

  static void Members(auto& self, auto visit) {
    visit("requiredCounters", self.requiredCounters);
    visit("entryEnabled", self.entryEnabled);
    visit("showTriggers", self.showTriggers);
    visit("counters", self.counters);
  }
};

struct CountryGroup {
  static constexpr const char* kEveryCountry = "all";

  /// Locales such as "de-AT", countries such as "-AT", or kEveryCountry.
  std::vector<std::string> countries = {kEveryCountry};
  /// In order of precedence.
  std::vector<SubConfig> subconfigs;
  std::optional<SubConfig> defaultConfig = SubConfig();

  static void Members(auto& self, auto visit) {
    visit("countries", self.countries);
    visit("subconfigs", self.subconfigs);
    visit("defaultConfig", self.defaultConfig);
  }
};

struct AdConfig {
  std::string id;
  /// Where the next one comes from.
  std::string remoteConfigUrl;
  std::string mediationSwitch;
  /// The version codes that are to show no ads.
  std::vector<int> appVersionNoAds;
  std::string maxAdContentRating;
  /// In seconds.
  int remoteTimeout = 5;
  int snrTimeout = 5;
  int snrIngameTimeout = 5;
  int snrRewardedTimeout = 5;
  int customPrefsTimeout = 60;
  /// In order of precedence.
  std::vector<CountryGroup> countryGroups;

  /// Throws DocumentError.
  static AdConfig FromJson(std::string_view json);
  std::string ToJson(bool indented = false) const;

  bool HasConfigUrl() const { return !remoteConfigUrl.empty(); }

  static void Members(auto& self, auto visit) {
    visit("id", self.id);
    visit("remoteConfigUrl", self.remoteConfigUrl);
    visit("mediationSwitch", self.mediationSwitch);
    visit("appVersionNoAds", self.appVersionNoAds);
    visit("maxAdContentRating", self.maxAdContentRating);
    visit("remoteTimeout", self.remoteTimeout);
    visit("snrTimeout", self.snrTimeout);
    visit("snrIngameTimeout", self.snrIngameTimeout);
    visit("snrRewardedTimeout", self.snrRewardedTimeout);
    visit("customPrefsTimeout", self.customPrefsTimeout);
    visit("countryGroups", self.countryGroups);
  }
};

}  // namespace Zanth::Ads::Internal
