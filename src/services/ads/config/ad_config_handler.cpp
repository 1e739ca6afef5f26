/*
 * Decides whether an in-game interstitial may show, by the policy that fits the player's country
 * and counters. RefreshConfig takes over the downloader's current document. RefreshSubConfig then
 * chooses a country group by locale and, within it, the first policy whose conditions hold and
 * whose counters agree with the stored ones. The queries read that choice through Policy, so a new
 * document has no effect on them until RefreshSubConfig has run as well.
 */
#include "services/ads/config/ad_config_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "services/ads/config/ad_config_downloader.h"
#include "services/common/logger.h"
#include "services/common/text.h"

namespace Zanth::Ads::Internal {
namespace {

// Groups are tried in the document's order, and one fitting entry is enough. Null if no group has
// one.
template <class Test>
const CountryGroup* FirstGroupWith(const AdConfig& config, Test fits) {
  for (const CountryGroup& group : config.countryGroups) {
    if (std::ranges::any_of(group.countries, fits)) return &group;
  }
  return nullptr;
}

bool IsEveryCountry(const std::string& entry) {
  return entry == AdConfigHandler::defaultCountryGroupLocale;
}

}  // namespace

engine::Ref<AdConfigHandler> AdConfigHandler::Create(engine::Ref<engine::GameObject> parent) {
  const auto handler = engine::GameObject::Create("Zanth.Ads.Internal.AdConfigHandler", parent)
                           ->Add<AdConfigHandler>();
  handler->downloader = AdConfigDownloader::Create(parent);
  handler->downloader->Init();
  // Must follow Init, which replaces the empty policy that the downloader starts with.
  handler->RefreshConfig();
  return handler;
}

bool AdConfigHandler::IsConditionSatisfied(int left, std::string_view op, int right) {
  if (op == ">") return left > right;
  if (op == ">=") return left >= right;
  if (op == "<=") return left <= right;
  if (op == "==") return left == right;
  if (op == "!=") return left != right;
  if (op == "<") return left < right;
  // An operator that is not known counts as not satisfied, so a misspelt rule holds ads back
  // instead of letting them through.
  Logger::LogError(LogTag, fmt::format("Unsupported op: {}", op));
  return false;
}

void AdConfigHandler::StartDownloader() { downloader->StartDownloadNewConfig(); }

void AdConfigHandler::SetConfigUrl(std::string url) { downloader->configUrl = std::move(url); }

void AdConfigHandler::RefreshConfig() { config = downloader->CurrentConfig(); }

void AdConfigHandler::RefreshSubConfig() {
  const CountryGroup* group = ChooseCountryGroup();
  // The pointer leads into the document but shares ownership of the whole of it, so the group
  // outlives a later RefreshConfig.
  currentCountryGroup_ = {config, group};
  if (!group) {
    return Logger::LogError(
        LogTag, "Subconfig refresh error: Unsupported country and no fallback: " + currentLocale);
  }
  currentSubConfigLocale_ = fmt::to_string(fmt::join(group->countries, ","));
  currentSubConfig_ = {config, ChooseSubConfig(*group)};
  // Works on Policy(), so the choice must have been stored by now.
  CreateMissingCounters();
  Logger::Log(LogTag, fmt::format("Subconfig refresh finished: {}",
                                  IsUsingDefault() ? "Using default" : "Using specific"));
}

// IsFinished is also set by a time-out, a failed request or a missing connection. True means that
// the wait is over, not that a new policy has come.
bool AdConfigHandler::IsConfigDownloaded() const { return downloader && downloader->IsFinished(); }

bool AdConfigHandler::IsIngameInterstitialActive(const std::string& trigger) const {
  return std::ranges::count(Policy().showTriggers, trigger) > 0;
}

// Disabled rules are passed over. A policy without counters is satisfied as soon as the
// configuration is ready.
bool AdConfigHandler::AreAllCountersSatisfied() const {
  return IsConfigReady() && std::ranges::all_of(Policy().counters, [this](const Counter& rule) {
           return !rule.enabled || IsCounterSatisfied(rule);
         });
}

bool AdConfigHandler::CanShowIngameInterstitial(const std::string& trigger) const {
  return IsIngameInterstitialActive(trigger) && AreAllCountersSatisfied();
}

bool AdConfigHandler::IsCounterSatisfied(const Counter& rule) const {
  return IsConditionSatisfied(GetCounterValue(rule.name), rule.comparison, ThresholdOf(rule));
}

// A counter that does not exist counts as 0, so a condition such as ">= 0" holds for it and ">= 1"
// does not.
int AdConfigHandler::GetCounterValue(const std::string& name) const {
  return counterStatus_.CounterExists(name) ? counterStatus_.counters.at(name).value : 0;
}

// The session counter is never session-only, whatever its rule says. Checking and creating
// counters both ask here, so that they agree on the kind.
bool AdConfigHandler::IsSessionOnly(const Counter& rule) {
  return rule.sessionOnly && rule.name != SessionCounterName;
}

// When no policy could be chosen, an empty one stands in. It has no show triggers, so
// CanShowIngameInterstitial refuses every trigger.
const SubConfig& AdConfigHandler::Policy() const {
  static const SubConfig kNothingAllowed;
  return currentSubConfig_ ? *currentSubConfig_ : kNothingAllowed;
}

bool AdConfigHandler::IsUsingDefault() const {
  // Compares addresses, not contents: a listed policy that equals the default is still a specific
  // one.
  return currentCountryGroup_ && currentCountryGroup_->defaultConfig &&
         currentSubConfig_.get() == &*currentCountryGroup_->defaultConfig;
}

// With firstCounter 3, counter 5 and ">=", a value of 3 is enough for the run's first
// interstitial, and later ones need 5.
int AdConfigHandler::ThresholdOf(const Counter& rule) const {
  return firstGameInterstitialShown ? rule.counter : rule.firstCounter;
}

const CountryGroup* AdConfigHandler::ChooseCountryGroup() const {
  constexpr std::string_view kForm = "xx-XX";
  constexpr size_t kDash = kForm.find('-');
  // The length is checked first, which keeps the index, 2, within the text. "de-AT" passes;
  // "deu-AT" has six characters and gets only a group meant for every country.
  if (currentLocale.size() != kForm.size() || currentLocale[kDash] != '-') {
    Logger::LogWarning(
        LogTag, "User locale is not in a correct format: " + currentLocale + " (expecting xx-XX)");
    return FirstGroupWith(*config, IsEveryCountry);
  }
  // The exact locale gets a pass of its own, so "de-AT" in a later group wins over "-AT" in an
  // earlier one. In the second pass country and catch-all entries rank alike, and the group that
  // comes first wins.
  const auto isExact = [&](const std::string& entry) { return entry == currentLocale; };
  if (const CountryGroup* group = FirstGroupWith(*config, isExact)) return group;
  return FirstGroupWith(*config, [&](const std::string& entry) {
    return entry.ends_with(currentLocale.substr(kDash)) || IsEveryCountry(entry);
  });
}

const SubConfig* AdConfigHandler::ChooseSubConfig(const CountryGroup& group) const {
  const auto holds = [this](const SubConfigCondition& c) {
    return IsConditionSatisfied(GetCounterValue(c.counterName), c.condition, c.value);
  };
  for (const SubConfig& policy : group.subconfigs) {
    // A policy without conditions passes, since all_of is true of an empty list. It therefore
    // hides those after it unless its counters clash with the stored ones.
    if (!std::ranges::all_of(policy.requiredCounters, holds)) continue;
    if (FitsStoredCounters(policy, "Skipping config: Defined counter (")) return &policy;
  }
  const auto& fallback = group.defaultConfig;
  if (fallback && FitsStoredCounters(*fallback, "Skipping default config: Defined counter (")) {
    return &*fallback;
  }
  const char* complaint =
      fallback ? "Subconfig refresh error: No matching subconfig and no valid default for country: "
               : "Subconfig refresh error: No matching subconfig and no default for country: ";
  Logger::LogError(LogTag, complaint + currentLocale);
  return nullptr;
}

bool AdConfigHandler::FitsStoredCounters(const SubConfig& policy, const char* complaint) const {
  bool fits = true;
  // Goes on after a clash, so that each one is logged. The message reads the stored counter with
  // at(), which relies on a clash arising only with a counter that exists.
  for (const Counter& rule : policy.counters) {
    if (counterStatus_.CounterExistsOrCanBeCreated(rule.name, IsSessionOnly(rule))) continue;
    Logger::LogWarning(LogTag, fmt::format("{}{} session: {} ) is invalid with saved state: {}",
                                           complaint, rule.name, Truth(rule.sessionOnly),
                                           counterStatus_.counters.at(rule.name).ToString()));
    fits = false;
  }
  return fits;
}

void AdConfigHandler::CreateMissingCounters() {
  const int before = counterStatus_.GetCounterCount();
  for (const Counter& rule : Policy().counters) {
    if (!rule.enabled || counterStatus_.CounterExists(rule.name)) continue;
    counterStatus_.EnsureCounterCreated(rule.name, IsSessionOnly(rule));
  }
  // Saves only if the count has grown, say from 1 to 2, and not before the stored preferences have
  // been loaded.
  if (prefsLoaded_ && counterStatus_.GetCounterCount() > before) SaveAdPrefs();
}

}  // namespace Zanth::Ads::Internal
