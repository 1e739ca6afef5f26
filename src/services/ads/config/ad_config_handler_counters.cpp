// How the counters change, and how they are stored.

#include <algorithm>

#include "engine/core/time.h"
#include "platform/preferences.h"
#include "services/ads/config/ad_config_handler.h"
#include "services/common/logger.h"

namespace Zanth::Ads::Internal {
namespace {

using platform::Preferences;

// Both stores use this one key, the platform's preferences as well as the app's own methods.
// Changing it would orphan the counters already stored.
constexpr const char* counterPrefsKey = "AdM_Counters";
// A stall of 30 seconds moves the clock by 1 second only.
constexpr float kLongestCountedFrame = 1;

/// Returns whether the count-down has run out, and if so winds it up again.
bool CountDown(float& left, float elapsed, float period) {
  // The overshoot carries over, so the average rate stays right: 0.25 left, 0.5 elapsed and a
  // period of 1 give -0.25, then 0.75. It fires at most once a call, however far behind it is.
  left -= elapsed;
  if (left > 0) return false;
  left += period;
  return true;
}

}  // namespace

void AdConfigHandler::LoadAdPrefs() {
  if (!prefsReady) return Logger::LogError(LogTag, "Prefs not ready, ignoring load");
  const std::string stored = ReadStoredCounters();
  Logger::Log(LogTag, "Loaded ad counter status: " + stored);
  counterStatus_ = AdCounterStatus::FromJson(stored).value_or(AdCounterStatus());
  // This has to come before the reset below, which would set the count of starts to 0 if the
  // stored entry were marked as session-only.
  if (auto* starts = counterStatus_.GetCounter(SessionCounterName, /*create=*/false)) {
    starts->sessionOnly = false;
  }
  counterStatus_.ResetAllSessionCounters();
  prefsLoaded_ = true;
  RefreshSubConfig();
}

std::string AdConfigHandler::ReadStoredCounters() const {
  if (!isUsingCustomPrefs_) return Preferences::GetString(counterPrefsKey);
  if (customLoadDelegate_) return customLoadDelegate_(counterPrefsKey);
  Logger::LogError(LogTag, "Counter load failure: Null custom loading method");
  return {};
}

void AdConfigHandler::SaveAdPrefs() {
  if (!prefsReady) {
    Logger::LogError(LogTag, "Prefs not ready, ignoring save");
  } else if (!isUsingCustomPrefs_) {
    Preferences::SetString(counterPrefsKey, counterStatus_.ToJson());
    Preferences::Save();
  } else if (customSaveDelegate_) {
    customSaveDelegate_(counterPrefsKey, counterStatus_.ToJson());
  } else {
    Logger::LogError(LogTag, "Counter save failure: Null custom saving method");
  }
}

void AdConfigHandler::SetCustomPrefsMethods(SaveMethod save, LoadMethod load) {
  // From here on loads and saves are refused with an error until prefsReady is set again.
  isUsingCustomPrefs_ = true;
  prefsReady = false;
  customSaveDelegate_ = std::move(save);
  customLoadDelegate_ = std::move(load);
}

void AdConfigHandler::IncrementSessionCounter() {
  // Belongs after LoadAdPrefs, which replaces the whole status. Before it, the save below would
  // write counters that were never loaded over the stored ones.
  if (std::exchange(alreadyIncrementedSessionCounter_, true)) return;
  counterStatus_.IncrementCounter(SessionCounterName, 1);
  SaveAdPrefs();
  RefreshSubConfig();
}

void AdConfigHandler::IncrementSessionTimeCounter(int amount) {
  // Neither saves nor chooses the policy again, as it runs often. Update does both on its slower
  // count-downs.
  counterStatus_.IncrementCounter(SessionTimeCounterName, amount);
}

void AdConfigHandler::IncrementCountersForTrigger(const std::string& trigger, int amount) {
  ChangeCounters(
      [&](const Counter& rule) {
        // A rule that lists the trigger twice still counts it once.
        return rule.enabled && std::ranges::count(rule.triggers, trigger);
      },
      [&](const std::string& name) { counterStatus_.IncrementCounter(name, amount); });
}

void AdConfigHandler::DecrementCountersOnVideoShow() {
  // The member pointer itself serves as the test, so disabled rules with the flag are changed too.
  ChangeCounters(&Counter::decrementedByRewardedVideo,
                 [this](const std::string& name) { counterStatus_.DecrementCounter(name, 1); });
}

void AdConfigHandler::ResetCountersOnAdShow(bool Counter::*flag) {
  ChangeCounters(flag, [this](const std::string& name) { counterStatus_.ResetCounter(name); });
}

void AdConfigHandler::ChangeCounters(const RuleTest& applies,
                                     const std::function<void(const std::string&)>& change) {
  bool anyChanged = false;
  bool lastingChanged = false;
  for (const Counter& rule : Policy().counters) {
    if (!applies(rule)) continue;
    // A disabled rule's counter is not there yet. With any other scope it would void the policy.
    if (!counterStatus_.CounterExists(rule.name)) {
      counterStatus_.EnsureCounterCreated(rule.name, IsSessionOnly(rule));
    }
    change(rule.name);
    anyChanged = true;
    lastingChanged |= !IsSessionOnly(rule);
  }
  // Session-only counters start again at 0 on the next load, so a change to them alone is not
  // worth a write.
  if (lastingChanged) SaveAdPrefs();
  // Only after the loop, because a new choice may replace the policy whose rules are being walked.
  if (anyChanged) RefreshSubConfig();
}

void AdConfigHandler::SetSessionDurationTimings(float incrementTime, float refreshTime,
                                                float saveTime) {
  sessionDurationInfo_.incrementTime = incrementTime;
  sessionDurationInfo_.configRefreshTime = refreshTime;
  sessionDurationInfo_.saveTime = saveTime;
  // Rounds the period to whole units, with halves going to the even number by default: 2.6 adds 3
  // each time, 2.5 adds 2. Count-downs already running keep their remaining time.
  sessionDurationInfo_.Refresh();
}

void AdConfigHandler::Update() {
  if (!firstSceneLoaded) return;
  SessionDurationInfo& clock = sessionDurationInfo_;
  const float dt = std::min(engine::time::RealDelta(), kLongestCountedFrame);
  clock.duration += dt;
  // The increment goes first, so that a save or a new choice in the same frame sees it. A
  // count-down still at its initial 0 fires on the first counted frame.
  if (CountDown(clock.timeUntilIncrement, dt, clock.incrementTime)) {
    IncrementSessionTimeCounter(clock.timeUnitsToIncrement);
  }
  if (CountDown(clock.timeUntilSave, dt, clock.saveTime)) SaveAdPrefs();
  if (CountDown(clock.timeUntilRefresh, dt, clock.configRefreshTime)) RefreshSubConfig();
}

}  // namespace Zanth::Ads::Internal
