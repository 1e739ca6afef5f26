// Whether an ad may show, and showing it.

#include "services/ads/manager/ad_manager_base.h"
#include "services/common/logger.h"

namespace Zanth::Ads {

// Answers whether adSetter_ may be used at all. The two methods below rely on it to stop before
// they dereference a source that does not exist yet.
bool AdManagerCore::CanReachSource() const {
  return IsConfigReadyOrTimedOut() && adSetterInitialized_ && IsConnected();
}

bool AdManagerCore::IsInterstitialReady() const {
  return CanReachSource() && adSetter_->IsInterstitialLoaded();
}

bool AdManagerCore::IsRewardedVideoReady() const {
  return CanReachSource() && adSetter_->IsRewardedVideoLoaded();
}

// IsInterstitialReady must stay ahead of the last test: through IsConfigReadyOrTimedOut it also
// makes sure that configHandler_ exists.
bool AdManagerCore::CanShowEntryInterstitial() const {
  return AdsEnabled() && IsInterstitialReady() && configHandler_->IsEntryInterstitialEnabled();
}

bool AdManagerCore::CanShowInGameInterstitial(const std::string& trigger) const {
  return CanFetchToShowInGameInterstitial(trigger) && IsInterstitialReady();
}

// Checks everything but whether an ad is loaded, so it can tell if fetching one for this trigger
// is worthwhile. adSetterInitialized_ is set only after Init has made configHandler_, which makes
// the next call valid.
bool AdManagerCore::CanFetchToShowInGameInterstitial(const std::string& trigger) const {
  return AdsEnabled() && adSetterInitialized_ &&
         configHandler_->CanShowIngameInterstitial(trigger) && IsConnected();
}

bool AdManagerCore::TryShowEntryInterstitial() {
  if (!CanShowEntryInterstitial()) return false;
  configHandler_->ResetCountersOnEntryShow();
  ShowInterstitial();
  return true;
}

// The trigger's rules are checked first. The second call tests readiness again, because it can
// also be used alone.
bool AdManagerCore::ShowInGameInterstitial(const std::string& trigger) {
  return CanShowInGameInterstitial(trigger) && ShowInGameInterstitialNoConfig();
}

// Shows without asking the config about a trigger, yet resets the counters just as a triggered
// show does, so the next triggered ad is counted from here.
bool AdManagerCore::ShowInGameInterstitialNoConfig() {
  if (!AdsEnabled() || !IsInterstitialReady()) return false;
  ShowInterstitial();
  configHandler_->ResetCountersOnIngameShow();
  configHandler_->firstGameInterstitialShown = true;
  return true;
}

// True means that the source was asked to show the ad. Whether it appeared is told later by
// InterstitialShown or InterstitialShowFailed.
bool AdManagerCore::ShowInterstitial() {
  if (!IsConnected()) {
    Log("Show interstitial failed. No connection.");
    return false;
  }
  if (!adSetter_) return false;
  Log("Showing interstitial");
  adSetter_->ShowInterstitial();
  return true;
}

// Does not check whether a video is loaded; IsRewardedVideoReady answers that beforehand.
void AdManagerCore::ShowRewardedVideo() {
  if (!IsConnected()) return Log("Show rewarded video failed. No connection.");
  if (!adSetter_) return;
  Log("Showing rewarded video, adUnitId: " + AdParameters::current.rewardedVideoAdUnitId);
  adSetter_->ShowRewardedVideo();
  // Done as soon as the source has been asked, without waiting for its report.
  configHandler_->DecrementCountersOnVideoShow();
}

void AdManagerCore::CreateStandardBanner() {
  Log("Createting standard banner at bottom center with ad unit id: " + bannerAdUnitId_);
  StartRoutine(&AdManagerCore::CreateStandardBannerCor);
}

// Looks again each frame, with no time limit of its own, so a banner may be ordered before the
// source has been chosen.
engine::Routine AdManagerCore::CreateStandardBannerCor() {
  while (!IsConfigReadyOrTimedOut() || !adSetterInitialized_) co_await engine::NextFrame();
  RequestBanner();
}

// Uses adSetter_ without a check. Its callers here are the routine above, which waits for the
// source, and the retry after a failed banner, which needs a source to have reported.
void AdManagerCore::RequestBanner() {
  // This also ends the chain of retries once ads are disabled: with no load there is no further
  // failure to schedule another.
  if (!AdsEnabled()) return Logger::LogWarning(LogTag, "Ads disabled, ignoring banner load");
  Log("Loading banner");
  adSetter_->LoadBanner();
}

void AdManagerCore::DestroyBanner() {
  Log("Destroying banner");
  if (adSetter_) adSetter_->DestroyBanner();
}

void AdManagerCore::IncrementCountersForTrigger(const std::string& triggerName, int amount) {
  configHandler_->IncrementCountersForTrigger(triggerName, amount);
}

}  // namespace Zanth::Ads
