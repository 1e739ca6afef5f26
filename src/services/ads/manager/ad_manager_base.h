#pragma once

#include <algorithm>
#include <deque>
#include <memory>

#include "services/ads/ad_helper.h"
#include "services/ads/ad_parameters.h"
#include "services/ads/config/ad_config_handler.h"
#include "services/ads/manager/ad_manager_events.h"
#include "services/ads/sources/ad_setter.h"
#include "services/common/kept_singleton.h"

namespace Zanth::Ads {

class AgeTagManager;

/// The heart of the ad library. It waits for the policy and the age configuration, chooses an ad
/// source, keeps it stocked one request at a time, and says whether an ad may show. An app derives
/// its own manager from AdManagerBase, below.
class AdManagerCore : public engine::Component, public AdManagerEvents {
 public:
  enum class RequestType { Interstitial, Rewarded };

  static constexpr const char* AdsLibVersion = "v2.5.6";

  static bool IsConnected() { return AdHelper::IsConnected(); }
  /// Replaces all the parameters in force.
  static void SetTestMode(bool option);
  static bool IsTestMode() { return AdParameters::current.debugAdsEnabled; }

  /// The app builds its parameters and passes them on, once.
  virtual void Init() = 0;
  void Init(AdParameters adParameters);
  /// The native ad unit, the wait for an ad and the switch for videos are of an older library, and
  /// no longer read.
  void Init(std::string appId, std::string entryInterstitialAdUnitId,
            std::string ingameInterstitialAdUnitId, std::string rewardedVideoAdUnitId,
            std::string phoneBannerAdUnitId, std::string tabletBannerAdUnitId,
            const std::string& nativeAdUnitId, bool shouldWaitForAd, bool disableVideo,
            bool logsEnabled, bool debugAdsEnabled, std::function<bool()> isConnected);
  /// Before Init, for an app that keeps the counters in a store of its own.
  void SetCustomPrefsMethods(Internal::AdConfigHandler::SaveMethod saveMethod,
                             Internal::AdConfigHandler::LoadMethod loadMethod);
  void MarkCustomPrefsReady();
  /// For parameters that wait for the address.
  void SetConfigUrl(const std::string& url);
  void SetMaxAdContentRating(AdContentFiltering value);
  void RefreshSubConfig();

  /// The loader's questions and reports, in the order in which it makes them.
  float InitProgress() const { return initProgress_; }
  bool IsAgeTagManagerReady() const { return ageTagReady_; }
  void MarkSceneLoaded();
  void StartDelayedRequests();
  /// Without one, IsInitFinished stays false.
  bool HasPolicy() const { return configHandler_ && configHandler_->IsConfigReady(); }
  bool IsInitFinished() const;
  void MarkLoaderFinished();

  /// A request that is already queued is dropped.
  void EnqueueAdRequest(RequestType reqType);
  void EnqueueInterstitialRequest() { EnqueueAdRequest(RequestType::Interstitial); }
  void EnqueueRewardedRequest() { EnqueueAdRequest(RequestType::Rewarded); }
  bool IsReadyForRequests() const;
  /// These two go past the queue.
  void RequestRewardedVideo();
  void RequestInterstitialVideo();

  virtual bool AdsEnabled() const { return !AdHelper::currentAppVersionNoAds; }
  /// Whether an ad is at hand, be it allowed or not.
  bool IsInterstitialReady() const;
  virtual bool IsRewardedVideoReady() const;
  bool CanShowEntryInterstitial() const;
  bool CanShowInGameInterstitial(const std::string& trigger) const;
  /// Allowed, be it at hand or not.
  bool CanFetchToShowInGameInterstitial(const std::string& trigger) const;

  /// The end of an ad comes later, as an event.
  bool TryShowEntryInterstitial();
  bool ShowInGameInterstitial(const std::string& trigger);
  bool ShowInGameInterstitialNoConfig();
  bool ShowInterstitial();
  virtual void ShowRewardedVideo();
  void CreateStandardBanner();
  void DestroyBanner();

  void IncrementCountersForTrigger(const std::string& triggerName, int amount);
  int GetCounterValue(const std::string& name) const {
    return configHandler_->GetCounterValue(name);
  }
  int GetSnrIngameTimeout() const { return configHandler_->config->snrIngameTimeout; }
  int GetSnrRewardedTimeout() const { return configHandler_->config->snrRewardedTimeout; }

  std::string GetDebugString() const;

 protected:
  /// The app's version code, which a policy may list as one that shows no ads.
  virtual int BundleVersionCode() const = 0;
  virtual void ListenForEvents();

 private:
  static constexpr const char* LogTag = "[AdManagerBase] ";

  static const char* RequestName(RequestType type);
  static void Log(std::string_view message);
  static void SetConfig(const Internal::AdConfig& config);
  static void SetAdMediationSource(const std::string& name);
  static void CheckESRB();
  static std::string GetCurrentLocale();

  void StartCounters();
  engine::Routine SetConfigWhenReady();
  void InitAdMediationSource();
  template <class List, class Element>
  static bool ArrayContains(const List& list, const Element& element) {
    return std::ranges::find(list, element) != std::ranges::end(list);
  }
  std::shared_ptr<Internal::IAdSetter> ChooseAdSetter();
  engine::Routine UpdateTimeouts();
  bool IsConfigReadyOrTimedOut() const;
  bool IsInitialInterstitialCachedOrTimedOut() const;
  bool ArePrefsReadyOrTimedOut() const;

  void RequestInitialAds();
  engine::Routine AdRequestQueueCoro();
  engine::Routine Request(RequestType type);

  bool CanReachSource() const;
  engine::Routine CreateStandardBannerCor();
  void RequestBanner();

  void InterstitialReceived();
  void InterstitialReceiveFailed();
  void InterstitialDismissed();
  void InterstitialShown();
  void InterstitialShowFailed();
  void InterstitialClicked();
  void RewardedVideoReceived();
  void RewardedVideoReceiveFailed();
  void RewardedVideoShown();
  void RewardedVideoShowFailed();
  void RewardedVideoReceivedReward();
  void RewardedVideoReceiveRewardFailed();
  void RewardedVideoDismissed();
  void RewardedVideoLeavingApp();
  void RewardedVideoClicked();
  void BannerReceived();
  void BannerReceiveFailed();
  void BannerClicked();
  void BannerCollapsed();

  std::string DescribeConfig() const;
  std::string DescribeQueue() const;

  std::shared_ptr<Internal::IAdSetter> adSetter_;
  bool adSetterInitialized_ = false;
  engine::Ref<AgeTagManager> ageTagManager_;
  bool ageTagReady_ = false;
  engine::Ref<Internal::AdConfigHandler> configHandler_;
  std::string bannerAdUnitId_;
  float initProgress_ = 0;

  bool isUsingCustomPrefs_ = false;
  Internal::AdConfigHandler::SaveMethod customSaveDelegate_;
  Internal::AdConfigHandler::LoadMethod customLoadDelegate_;

  /// Real seconds left to wait for the first interstitial, and for the app's own store.
  float snrTimeoutLeft_ = 0;
  float customPrefsTimeoutLeft_ = 0;

  bool isRequestingReady_ = false;
  bool triedDelayedRequestsWithNoSetter_ = false;
  /// The one being worked on stays at the front.
  std::deque<RequestType> adRequestQueue_;
  bool requestingAds_ = false;
  /// Since the present request began. The ad may be shown before the queue has seen it loaded.
  std::optional<RequestType> received_;
};

/// The base of the app's own manager T, which has one instance.
template <class T>
using AdManagerBase = KeptSingleton<T, AdManagerCore>;

}  // namespace Zanth::Ads
