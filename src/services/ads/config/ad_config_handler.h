#pragma once

#include <functional>
#include <memory>

#include "engine/scene/game_object.h"
#include "services/ads/config/ad_config.h"
#include "services/ads/config/ad_counter_status.h"

namespace Zanth::Ads::Internal {

class AdConfigDownloader;

/// The clock of a run, in real seconds, and its three count-downs.
struct SessionDurationInfo {
  float duration = 0;
  float incrementTime = 1;
  int timeUnitsToIncrement = 1;
  float timeUntilIncrement = 0;
  float saveTime = 60;
  float timeUntilSave = 0;
  float configRefreshTime = 60;
  float timeUntilRefresh = 0;

  void Refresh() { timeUnitsToIncrement = int(std::nearbyint(incrementTime)); }
};

/// Keeps the counters, and by them and the device's locale chooses the policy in force. The choice
/// is made again whenever the counters change. While there is none, no placement is enabled.
class AdConfigHandler : public engine::Component {
 public:
  using SaveMethod = std::function<void(const std::string& key, const std::string& value)>;
  using LoadMethod = std::function<std::string(const std::string& key)>;

  static constexpr const char* LogTag = "[AdConfigHandler] ";
  /// The entry of a country group that stands for every country.
  static constexpr const char* defaultCountryGroupLocale = CountryGroup::kEveryCountry;
  /// Counts the app's starts, and is always a lifetime counter.
  static constexpr const char* SessionCounterName = "session";
  static constexpr const char* SessionTimeCounterName = "session_time";

  engine::Ref<AdConfigDownloader> downloader;
  std::shared_ptr<const AdConfig> config = std::make_shared<AdConfig>();
  std::string currentLocale;
  /// Moves every rule from its first threshold to its regular one.
  bool firstGameInterstitialShown = false;
  /// Starts the run's clock.
  bool firstSceneLoaded = false;
  /// Clear until the app's own store, if it has one, can be used.
  bool prefsReady = true;

  /// Also makes and starts the downloader.
  static engine::Ref<AdConfigHandler> Create(engine::Ref<engine::GameObject> parent);
  static bool IsConditionSatisfied(int left, std::string_view op, int right);

  void StartDownloader();
  void SetConfigUrl(std::string url);
  /// Takes the downloader's configuration.
  void RefreshConfig();
  void RefreshSubConfig();

  bool IsConfigReady() const { return currentSubConfig_ != nullptr; }
  bool IsConfigDownloaded() const;
  bool IsEntryInterstitialEnabled() const { return Policy().entryEnabled; }
  bool AreAnyIngameInterstitialsActive() const { return !Policy().showTriggers.empty(); }
  bool IsIngameInterstitialActive(const std::string& trigger) const;
  bool AreAllCountersSatisfied() const;
  bool CanShowIngameInterstitial(const std::string& trigger) const;
  bool IsCounterSatisfied(const Counter& rule) const;
  /// 0 for one that is missing.
  int GetCounterValue(const std::string& name) const;

  void LoadAdPrefs();
  void SaveAdPrefs();
  void SetCustomPrefsMethods(SaveMethod save, LoadMethod load);

  /// Only the first call of a run counts.
  void IncrementSessionCounter();
  void IncrementSessionTimeCounter(int amount);
  void IncrementCountersForTrigger(const std::string& trigger, int amount);
  void DecrementCountersOnVideoShow();
  void ResetCountersOnEntryShow() { ResetCountersOnAdShow(&Counter::resetOnEntryShow); }
  void ResetCountersOnIngameShow() { ResetCountersOnAdShow(&Counter::resetOnShow); }

  void SetSessionDurationEnabled(bool enabled) { SetEnabled(enabled); }
  void SetSessionDurationTimings(float incrementTime, float refreshTime, float saveTime);
  void Update() override;

  std::string GetDebugString() const;
  std::string GetCounterDebugString(const Counter& rule) const;

 private:
  using RuleTest = std::function<bool(const Counter&)>;

  static bool IsSessionOnly(const Counter& rule);

  /// The chosen policy, or one that allows nothing.
  const SubConfig& Policy() const;
  bool IsUsingDefault() const;
  int ThresholdOf(const Counter& rule) const;
  const CountryGroup* ChooseCountryGroup() const;
  const SubConfig* ChooseSubConfig(const CountryGroup& group) const;
  bool FitsStoredCounters(const SubConfig& policy, const char* complaint) const;
  void CreateMissingCounters();

  std::string ReadStoredCounters() const;
  void ResetCountersOnAdShow(bool Counter::*flag);
  void ChangeCounters(const RuleTest& applies,
                      const std::function<void(const std::string&)>& change);

  std::string DescribePolicies() const;
  std::string DescribeUnusedCounters() const;

  // These point into, and keep alive, the configuration that they were chosen from.
  std::shared_ptr<const CountryGroup> currentCountryGroup_;
  std::shared_ptr<const SubConfig> currentSubConfig_;
  std::string currentSubConfigLocale_;

  AdCounterStatus counterStatus_;
  bool prefsLoaded_ = false;
  bool isUsingCustomPrefs_ = false;
  SaveMethod customSaveDelegate_;
  LoadMethod customLoadDelegate_;
  bool alreadyIncrementedSessionCounter_ = false;
  SessionDurationInfo sessionDurationInfo_;
};

}  // namespace Zanth::Ads::Internal
