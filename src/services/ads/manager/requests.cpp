// The queue through which the ad source is asked for one ad at a time.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "services/ads/manager/ad_manager_base.h"
#include "services/common/logger.h"

namespace Zanth::Ads {
namespace {

/// After this the queue moves on, and the source goes on loading by itself.
constexpr float secondsForRequestTimeout = 3;
// The pause also follows the last request, so the routine lives on for a second after the queue
// has emptied. A request that times out after 3 seconds thus lets the next one start after about
// 4.
constexpr float secondsBetweenQueuedRequests = 1;

}  // namespace

// Every value other than Interstitial is called Rewarded, which is why Request logs an unsupported
// type by its number.
const char* AdManagerCore::RequestName(RequestType type) {
  return type == RequestType::Interstitial ? "Interstitial" : "Rewarded";
}

void AdManagerCore::StartDelayedRequests() {
  if (!adSetterInitialized_) {
    Log("Trying to start delayed requests but adSetter isnt initialized");
    // InitAdMediationSource reads this once the source is up and then makes the initial requests
    // itself, so a call that comes too early is not lost.
    triedDelayedRequestsWithNoSetter_ = true;
  } else if (AdParameters::current.delayInitialRequests) {
    RequestInitialAds();
  } else {
    Logger::LogWarning(LogTag, "Trying to start delayed requests, but they arent set");
  }
}

// The order matters because the queue works on one request at a time. With an entry interstitial
// enabled, that ad goes first, as it is needed soonest. Otherwise the rewarded video goes first,
// and an interstitial follows only if some ingame one is active.
void AdManagerCore::RequestInitialAds() {
  // From here on IsReadyForRequests no longer holds back requests on account of
  // delayInitialRequests.
  isRequestingReady_ = true;
  Log("Requesting initial ads");
  const bool hasEntry = configHandler_->IsEntryInterstitialEnabled();
  if (hasEntry) EnqueueInterstitialRequest();
  EnqueueRewardedRequest();
  if (!hasEntry && configHandler_->AreAnyIngameInterstitialsActive()) EnqueueInterstitialRequest();
}

void AdManagerCore::MarkLoaderFinished() {
  if (!adSetterInitialized_) return;
  adSetter_->SwitchMainInterstitialToIngame();
  // A retry that is already pending will make the request by itself, so none is added here.
  if (IsReadyForRequests() && !adSetter_->IsInterstitialLoaded() &&
      !IsInvoking(&AdManagerCore::EnqueueInterstitialRequest)) {
    EnqueueInterstitialRequest();
  }
}

// A source must be initialised in either case. If the initial requests are delayed,
// RequestInitialAds must have run as well.
bool AdManagerCore::IsReadyForRequests() const {
  return adSetterInitialized_ &&
         (!AdParameters::current.delayInitialRequests || isRequestingReady_);
}

// Holds at most one request of each type. The one in progress still counts, because it stays at
// the front until it is finished.
void AdManagerCore::EnqueueAdRequest(RequestType reqType) {
  const std::string name = RequestName(reqType);
  if (std::ranges::count(adRequestQueue_, reqType)) {
    return Logger::LogWarning(LogTag, "Ad request queue already contains: " + name);
  }
  Log("Ad request added to queue: " + name);
  adRequestQueue_.push_back(reqType);
  // While the routine runs, its loop picks up whatever is appended. A second routine would work on
  // the same front and remove entries twice.
  if (!requestingAds_) StartRoutine(&AdManagerCore::AdRequestQueueCoro);
}

engine::Routine AdManagerCore::AdRequestQueueCoro() {
  requestingAds_ = true;
  co_await engine::NextFrame();
  while (!adRequestQueue_.empty()) {
    // Without a source the request is dropped unasked, and the queue still empties.
    if (adSetter_) co_await Request(adRequestQueue_.front());
    adRequestQueue_.pop_front();
    co_await engine::RealSeconds(secondsBetweenQueuedRequests);
  }
  requestingAds_ = false;
}

// Asks the source for one ad and waits until it is there or the time is up. A report of failure
// does not end the wait, since the failure handlers leave received_ alone.
engine::Routine AdManagerCore::Request(RequestType type) {
  Internal::IAdSetter& source = *adSetter_;
  if (type != RequestType::Interstitial && type != RequestType::Rewarded) {
    // Only a queue filled from a damaged value can hold another.
    Logger::LogError(LogTag, fmt::format("Unsupported ad request type: {}", int(type)));
    co_return;
  }
  const bool isVideo = type == RequestType::Rewarded;
  Log(fmt::format("Requesting ad: {}", RequestName(type)));
  // Must come before the fetch. A report left from an earlier request of this type would end the
  // wait at once, and a reset after the fetch could wipe out a report made during the call.
  received_.reset();
  isVideo ? source.FetchRewardedVideo() : source.FetchInterstitial();

  using Internal::IAdSetter;
  const auto isLoaded =
      isVideo ? &IAdSetter::IsRewardedVideoLoaded : &IAdSetter::IsInterstitialLoaded;
  float timeout = secondsForRequestTimeout;
  // The report and the source's own state are both checked, so an ad that was already loaded ends
  // the wait without a new report.
  while (timeout > 0 && received_ != type && !(source.*isLoaded)()) {
    // Real time, so the wait also runs out while game time is slowed or stopped.
    timeout -= engine::time::RealDelta();
    co_await engine::NextFrame();
  }
  Log(fmt::format("Finished ad request: {}, timeout left: {}", RequestName(type), timeout));
}

// Goes straight to the source, past the queue with its check for duplicates and its timeout.
void AdManagerCore::RequestRewardedVideo() {
  Log("Requesting rewarded video, adUnitId: " + AdParameters::current.rewardedVideoAdUnitId);
  if (adSetter_) adSetter_->FetchRewardedVideo();
}

void AdManagerCore::RequestInterstitialVideo() {
  Log("Requesting interstitial video, adUnitId: " +
      AdParameters::current.ingameInterstitialAdUnitId);
  if (adSetter_) adSetter_->FetchInterstitial();
}

}  // namespace Zanth::Ads
