/*
 * Holds the rating prompt's settings, the hooks handed in by the game and the state of the
 * download, and decides from them whether the prompt may open. Init applies the built-in values
 * first, so there are settings to use while a download runs and after it fails. Both the built-in
 * and the downloaded values pass through LoadValues, but only a downloaded document is checked by
 * ReadDocument beforehand. ShowAppRater asks CanShowRaterForTrigger, marks the run as used, and
 * then announces and launches the window. All state lives in this file's globals and is shared by
 * the static methods.
 */
#include "services/rater/app_rater_controller.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <variant>
#include <vector>

#include "platform/system.h"
#include "services/common/json_records.h"
#include "services/common/logger.h"
#include "services/rater/download_manager.h"

namespace Zanth::Rater::Controller {
namespace {

using AnalyticsEvent = AppRaterController::AnalyticsEvent;
using Values = AppRaterController::Values;
using Target = std::variant<bool, int, std::string>;

// The fixed minimum for any set of values. LoadValues tests completeness against this list, while
// ReadDocument uses the set in settings.requiredKeys, which starts from it and can grow.
constexpr std::array kRequiredKeys = {"apprater_config_id",
                                      "apprater_cond_gamesession",
                                      "apprater_cond_game_counter",
                                      "apprater_cond_minimum_game_balance",
                                      "apprater_cond_minimum_win_in_row",
                                      "apprater_trigger",
                                      "apprater_enabled",
                                      "apprater_config_url",
                                      "apprater_link"};

// These keys are optional in a document, but one that is present has to parse as an event.
constexpr std::array<std::pair<RaterResult, const char*>, 4> kAnalyticsKeys = {{
    {RaterResult::Later, "apprater_analytics_later"},
    {RaterResult::Low, "apprater_analytics_1-3"},
    {RaterResult::High, "apprater_analytics_4-5"},
    {RaterResult::CameBackAfterHigh, "apprater_analytics_back-4-5"},
}};

struct Settings {
  std::string currentConfigName;
  std::string raterTrigger;
  std::string jsonUrl;
  std::string reviewUrl;
  std::string raterFeedbackMail;
  bool raterEnabled = true;
  int maxSkipsToDisable = 0;
  int raterWindowVariant = 0;
  int rateRewardSoft = 0;
  int rateRewardHard = 0;
  std::optional<AnalyticsEvent> analyticsEventLater, analyticsEventLow, analyticsEventHigh,
      analyticsEventCameBackAfterHigh;

  // Returns a reference so that LoadAnalyticsValues can write through the same mapping that
  // GetAnalyticsEventFor reads. Any result without a case of its own shares the Later event.
  std::optional<AnalyticsEvent>& EventFor(RaterResult result) {
    switch (result) {
      case RaterResult::Low:
        return analyticsEventLow;
      case RaterResult::High:
        return analyticsEventHigh;
      case RaterResult::CameBackAfterHigh:
        return analyticsEventCameBackAfterHigh;
      default:
        return analyticsEventLater;
    }
  }
  // Targets by condition key. LoadValues adds or overwrites entries and removes none, so a target
  // stays in force when later values lack its key.
  std::map<std::string, Target> targetValues;
  std::set<std::string> requiredKeys{kRequiredKeys.begin(), kRequiredKeys.end()};
} settings;

struct Download {
  std::string jsonUrlOverride;
  bool debugConfigDownloadAttempted = false;
  // Three states: empty while no outcome is known, false after a failed download, true once a
  // document has arrived, even one that is then refused.
  std::optional<bool> configReceived;
  std::optional<bool> debugConfigValid;
} download;

struct KeyedCondition {
  std::string key;
  std::unique_ptr<ICondition> condition;
};

/// What the game has handed in.
struct Hooks {
  AppRaterController::Test alreadyRated;
  AppRaterController::Test skippedTooMuchTimes;
  AppRaterController::Test isRaterWindowReady;
  engine::Action launchRaterWindow;
  std::vector<KeyedCondition> conditions;
} hooks;

// ShowAppRater sets this and nothing clears it, so it lasts as long as the process.
bool ShownInSession = false;

std::string TextOf(const Values& values, std::string_view key, const std::string& absent = {}) {
  const auto found = values.find(key);
  return found == values.end() ? absent : found->second;
}

int NumberOf(const Values& values, std::string_view key) {
  return ParseInt(TextOf(values, key)).value_or(0);
}

// The text decides the type: "true" becomes a bool, "12" an int and "YES" stays a string. A
// condition finds its target only if it asks for that same type.
Target ParseTarget(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  if (const auto number = ParseInt(text)) return *number;
  return text;
}

/// Throws DocumentError.
Values ReadDocument(std::string_view document) {
  Values values = JsonRecords::Read<Values>(document);
  // This set also holds each "_cond_" key loaded so far, so a document that leaves out a condition
  // known from the built-in values is refused.
  for (const std::string& key : settings.requiredKeys) {
    if (!values.contains(key)) throw DocumentError("No required key in new config: " + key);
    if (values[key].empty()) throw DocumentError("No value for required key in new config: " + key);
  }
  for (const auto& [result, key] : kAnalyticsKeys) {
    if (values.contains(key) && !AnalyticsEvent::Parse(values[key])) {
      throw DocumentError(std::string("No action in new config: ") + key);
    }
  }
  return values;
}

// Lets a hook that the game never set count as a fixed answer instead of calling an empty
// function, which would throw.
bool Says(const AppRaterController::Test& test, bool whenUnset = false) {
  return test ? test() : whenUnset;
}

bool AreConditionsSatisfied() {
  // Every condition has to hold; with none registered the result is true.
  return std::ranges::all_of(hooks.conditions,
                             [](const auto& entry) { return entry.condition->IsSatisfied(); });
}

const char* TruthOrDash(std::optional<bool> value) { return value ? Truth(*value) : "-"; }

}  // namespace

std::optional<AnalyticsEvent> AnalyticsEvent::Parse(std::string_view joined) {
  const auto pieces = Split(joined, "|");
  // Only the first two pieces are used; any further ones are dropped.
  if (pieces.size() < 2) return std::nullopt;
  return AnalyticsEvent{pieces[0], pieces[1]};
}

void AppRaterController::Init() {
  LoadInitialValues();
  // The rated hook is consulted here, so it has to be set before Init to prevent the download.
  // Unset, it counts as not rated.
  if (ShouldTryDownloading()) DownloadConfig();
}

void AppRaterController::LoadInitialValues() {
  LoadValues(ProjectPluginParameters::ParameterManager::Instance().GetAll(
      [](const std::string& key) { return key.starts_with("apprater_"); }));
}

bool AppRaterController::ShouldTryDownloading() { return !Says(hooks.alreadyRated); }

void AppRaterController::DownloadConfig() {
  // The state is reset before the request because GetText may report a failure before it returns,
  // as it does when offline. A reset afterwards would wipe that outcome and leave the prompt
  // waiting.
  download.configReceived = download.debugConfigValid = std::nullopt;
  download.debugConfigDownloadAttempted = true;
  const std::string& url =
      download.jsonUrlOverride.empty() ? settings.jsonUrl : download.jsonUrlOverride;
  if (url.empty()) return ConfigDownloadFailure("Empty url");
  DownloadManager::GetText(
      url, [](const std::string& document) { SetConfig(document, "remote"); },
      ConfigDownloadFailure);
}

void AppRaterController::SetConfig(std::string_view document, std::string_view source) {
  // Set before the document is read, since this records arrival; debugConfigValid records whether
  // it was accepted.
  download.configReceived = true;
  try {
    // ReadDocument throws before LoadValues starts, so a refused document changes no setting by
    // itself.
    LoadValues(ReadDocument(document));
    download.debugConfigValid = true;
  } catch (const DocumentError& error) {
    Logger::LogWarning(Tag, fmt::format("{}: {}", source, error.what()));
    // Applies the built-in values again, replacing what an earlier document may have set.
    LoadInitialValues();
    download.debugConfigValid = false;
  }
}

void AppRaterController::ConfigDownloadFailure(const std::string& error) {
  Logger::LogWarning(Tag, error);
  download.configReceived = false;
}

void AppRaterController::LoadValues(const Values& values) {
  for (const auto& [key, value] : values) {
    if (key.find("_cond_") == key.npos) continue;
    // From now on a downloaded document must carry this key too.
    settings.requiredKeys.insert(key);
    settings.targetValues[key] = ParseTarget(value);
  }
  // Only the presence of keys is tested here, not that they have text. One missing key turns the
  // prompt off, whatever "apprater_enabled" says.
  const bool isComplete =
      std::ranges::all_of(kRequiredKeys, [&](const char* key) { return values.contains(key); });
  const std::string enabled = TextOf(values, "apprater_enabled");
  settings.raterEnabled = isComplete && (enabled == "true" || enabled == "YES");
  settings.currentConfigName = TextOf(values, "apprater_config_id");
  settings.raterTrigger = TextOf(values, "apprater_trigger");
  settings.jsonUrl = TextOf(values, "apprater_config_url");
  settings.reviewUrl = GetReviewUrl(values);
  // Unlike the other texts, which become empty when their key is missing, the mail address keeps
  // its previous value.
  settings.raterFeedbackMail = TextOf(values, "apprater_mail", settings.raterFeedbackMail);
  settings.maxSkipsToDisable = NumberOf(values, "apprater_not_now_never_show");
  settings.raterWindowVariant = NumberOf(values, "apprater_kind");
  settings.rateRewardSoft = NumberOf(values, "apprater_reward_soft");
  settings.rateRewardHard = NumberOf(values, "apprater_reward_hard");
  LoadAnalyticsValues(values);
}

std::string AppRaterController::GetReviewUrl(const Values& values) {
  return TextOf(values, "apprater_link");
}

void AppRaterController::LoadAnalyticsValues(const Values& values) {
  for (const auto& [result, key] : kAnalyticsKeys) {
    // A missing key reads as empty text, which gives no event and so clears the one set before.
    settings.EventFor(result) = AnalyticsEvent::Parse(TextOf(values, key));
  }
}

template <class Value>
void AppRaterController::SetCondition(const std::string& key, std::function<Value()> gameValue,
                                      ConditionOperator comparison) {
  // The target is looked up at each evaluation, so values loaded later take effect without
  // registering the condition again. With the text "1" the stored target is an int, so a bool
  // condition on that key finds none and does not hold.
  const auto target = [key]() -> std::optional<Value> {
    const auto found = settings.targetValues.find(key);
    if (found == settings.targetValues.end()) return std::nullopt;
    const Value* value = std::get_if<Value>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  };
  auto place = std::ranges::find(hooks.conditions, key, &KeyedCondition::key);
  // A new key goes to the end of the list; a known key keeps its place and only its condition is
  // replaced.
  if (place == hooks.conditions.end()) place = hooks.conditions.insert(place, {key});
  place->condition = std::make_unique<Condition<Value>>(target, std::move(gameValue), comparison);
}
// The template's body is in this file, so other files can link only to the types instantiated
// here. A further type also needs an alternative in Target and a case in ParseTarget.
template void AppRaterController::SetCondition(const std::string&, std::function<bool()>,
                                               ConditionOperator);
template void AppRaterController::SetCondition(const std::string&, std::function<int()>,
                                               ConditionOperator);

void AppRaterController::SetRaterLaunchAction(engine::Action launch) {
  hooks.launchRaterWindow = std::move(launch);
}

void AppRaterController::SetRaterHasRatedFunc(Test hasRated) {
  hooks.alreadyRated = std::move(hasRated);
}

void AppRaterController::SetRaterHasSkippedTooMuchTimes(Test hasSkipped) {
  hooks.skippedTooMuchTimes = std::move(hasSkipped);
}

void AppRaterController::SetRaterWindowReadinessGetter(Test isReady) {
  hooks.isRaterWindowReady = std::move(isReady);
}

void AppRaterController::SetConfigUrlOverride(std::string url) {
  // Takes effect at the next DownloadConfig, so it has to be set before Init to redirect that
  // download. Loading values does not reset it.
  download.jsonUrlOverride = std::move(url);
}

// The tests run in a fixed order and the first obstacle is the one reported. A wrong trigger on a
// disabled prompt, for example, gives IsNotEnabled.
RaterShowResult AppRaterController::CanShowRaterForTrigger(std::string_view trigger) {
  using enum RaterShowResult;
  // The negation asks whether the optional is empty, not whether it holds false. A failed download
  // therefore ends the wait, and the settings already loaded apply.
  const bool isPending = download.debugConfigDownloadAttempted && !download.configReceived;
  if (isPending) return ConfigBeingDownloaded;
  if (ShownInSession) return AlreadyShown;
  if (!settings.raterEnabled) return IsNotEnabled;
  if (trigger != settings.raterTrigger) return InactiveTrigger;
  if (Says(hooks.alreadyRated)) return AlreadyRated;
  if (Says(hooks.skippedTooMuchTimes)) return SkippedTooManyTimes;
  // Without a readiness hook the window counts as ready.
  if (!Says(hooks.isRaterWindowReady, /*whenUnset=*/true)) return WindowNotReady;
  if (!platform::System::IsOnline()) return NoConnection;
  return AreConditionsSatisfied() ? Ok : ConditionsNotSatisfied;
}

bool AppRaterController::ShowAppRater(std::string_view trigger) {
  if (CanShowRaterForTrigger(trigger) != RaterShowResult::Ok) return false;
  // Marked before the event and the launch, so a handler that asks for the prompt again gets
  // AlreadyShown.
  ShownInSession = true;
  RaterWillOpen.Fire();
  LaunchRater();
  return true;
}

// Runs the hook without any of the tests and without marking the run; ShowAppRater does both
// before calling it.
void AppRaterController::LaunchRater() {
  if (hooks.launchRaterWindow) hooks.launchRaterWindow();
}

std::optional<bool> AppRaterController::ConfigReceived() { return download.configReceived; }
int AppRaterController::RaterWindowVariant() { return settings.raterWindowVariant; }
const std::string& AppRaterController::RaterFeedbackMail() { return settings.raterFeedbackMail; }
int AppRaterController::RateRewardSoft() { return settings.rateRewardSoft; }
int AppRaterController::RateRewardHard() { return settings.rateRewardHard; }
int AppRaterController::MaxSkipsToDisable() { return settings.maxSkipsToDisable; }
const std::string& AppRaterController::ReviewUrl() { return settings.reviewUrl; }
// Lasts until the next LoadValues, which sets the address from "apprater_link" again.
void AppRaterController::SetReviewUrl(std::string url) { settings.reviewUrl = std::move(url); }

std::optional<AnalyticsEvent> AppRaterController::GetAnalyticsEventFor(RaterResult result) {
  // NotShown has to be turned away here, because EventFor would answer it with the Later event.
  if (result == RaterResult::NotShown) return std::nullopt;
  return settings.EventFor(result);
}

std::string AppRaterController::GetDebugString() {
  std::string report = fmt::format(
      "Config download attempted: {}\nReceived config: {}\nConfig valid: {}\nConfig name: {}\n"
      "Review url: {}\nCondition count: {}\nTrigger: {}\n",
      Truth(download.debugConfigDownloadAttempted), TruthOrDash(download.configReceived),
      TruthOrDash(download.debugConfigValid), settings.currentConfigName, settings.reviewUrl,
      hooks.conditions.size(), settings.raterTrigger);
  for (const auto& [key, condition] : hooks.conditions) {
    // Describing a condition evaluates it, so this calls the game's getters.
    report += fmt::format("{} => {}\n", key, condition->GetDebugString());
  }
  return report + fmt::format("Variant: {}\nMail: {}\n", settings.raterWindowVariant,
                              settings.raterFeedbackMail);
}

}  // namespace Zanth::Rater::Controller
