/*
 * Turns a screen's request for an ad into a gate check, a showing and one answer to the screen's
 * callback. Requests arrive through three static hooks, which are joined once Init has run.
 * Prepare either answers false at once or stores the callback and waits for a completion event,
 * upon which Wrapper answers true. One callback slot serves all three kinds of ad.
 */
#include "services/glue/ad_manager.h"

#include "foundation/event_extensions.h"
#include "foundation/global.h"
#include "foundation/version_checker.h"
#include "menus/loading/loader.h"
#include "services/connectivity/back_ends.h"
#include "services/glue/loading_ad_hack.h"
#include "services/glue/watch_video.h"
#include "services/params/parameter_manager.h"

namespace game {

void AdManager::Init() {
  // Prepare calls this for each online request, so the work has to happen only once.
  if (initialized) return;
  const auto& settings = Zanth::ProjectPluginParameters::ParameterManager::Instance();
  Init({.appId = settings.GetText("ads_admob_fs_app_id"),
        .entryInterstitialAdUnitId = settings.GetText("ads_admob_fs_entry"),
        .ingameInterstitialAdUnitId = settings.GetText("ads_admob_fs_ingame"),
        .rewardedVideoAdUnitId = settings.GetText("ads_admob_fs_video"),
        .logsEnabled = logsEnabled,
        .debugAdsEnabled = debugAdsEnabled,
        .delayInitialRequests = true,
        .ageTagConfigUrl = settings.GetText("url_ad_tag_config"),
        .applicationContentRating = settings.GetText("esrb"),
        .isConnected = Zanth::Connectivity::Internal::ConnectivityAndroid::IsConnected});
  // Until this has run, this manager is no subscriber of the hooks, and a screen that checks for
  // subscribers will not wait for it.
  AddListeners();
  initialized = true;
}

bool AdManager::AdsEnabled() const { return AdManagerCore::AdsEnabled() && !Global::NoAds(); }

void AdManager::RewardedVideo(AdCallback callback) {
  // Passed as a function because it must be evaluated after Prepare has run Init.
  const auto gate = [this] { return IsRewardedVideoReady(); };
  if (Prepare(gate, RewardedVideoReceivedRewardEvent, std::move(callback))) ShowRewardedVideo();
}

void AdManager::EntryInterstitial(AdCallback callback) {
  const auto gate = [this] { return CanShowEntryInterstitial(); };
  if (Prepare(gate, InterstitialDismissedEvent, std::move(callback))) TryShowEntryInterstitial();
}

void AdManager::InterstitialVideo(AdCallback callback) {
  const auto gate = [this] { return CanShowInGameInterstitial(); };
  if (Prepare(gate, InterstitialDismissedEvent, std::move(callback))) {
    ShowInGameInterstitial(ShowTriggerName);
  }
}

int AdManager::BundleVersionCode() const { return VersionChecker::GetBundleVersionCode(); }

void AdManager::OnDestroyInternal() {
  RemoveListeners();
  // The base marks the app as quitting, which keeps Instance from making a new manager during
  // shutdown.
  KeptSingleton::OnDestroyInternal();
}

void AdManager::AddListeners() {
  WatchVideo::WatchVideoAction.Subscribe(this, &AdManager::RewardedVideo);
  Loader::TryShowInterstitial.Subscribe(this, &AdManager::EntryInterstitial);
  LoadingAdHack::TryShowInterstitial.Subscribe(this, &AdManager::InterstitialVideo);
}

void AdManager::RemoveListeners() {
  WatchVideo::WatchVideoAction.Unsubscribe(this);
  Loader::TryShowInterstitial.Unsubscribe(this);
  LoadingAdHack::TryShowInterstitial.Unsubscribe(this);
}

bool AdManager::Prepare(const std::function<bool()>& gate, Zanth::Multicast<>& completion,
                        AdCallback callback) {
  const bool isOnline = IsConnected();
  if (isOnline) Init();
  // Offline, the gate is not even asked. The callback hears false before this returns, so callers
  // must be ready for an immediate answer.
  if (!isOnline || !gate()) {
    EventExtensions::Fire(callback, false);
    return false;
  }
  // An earlier request may still be subscribed, for example after a video closed early. Leaving
  // first keeps Wrapper from running twice for one event.
  completion.Unsubscribe(this, &AdManager::Wrapper);
  completion.Subscribe(this, &AdManager::Wrapper);
  CallBack_ = std::move(callback);
  return true;
}

void AdManager::Wrapper() {
  // Both events are left, whichever one fired, because an unfinished request may still be waiting
  // on the other.
  InterstitialDismissedEvent.Unsubscribe(this, &AdManager::Wrapper);
  RewardedVideoReceivedRewardEvent.Unsubscribe(this, &AdManager::Wrapper);
  // The slot is emptied before the call, so a callback that requests another ad can store its own
  // without losing it.
  EventExtensions::Fire(std::exchange(CallBack_, {}), true);
}

}  // namespace game
