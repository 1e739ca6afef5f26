// What the manager does about each report of its ad source.

#include "services/ads/manager/ad_manager_base.h"
#include "services/ads/sources/ads_listener.h"
#include "services/common/logger.h"

namespace Zanth::Ads {
namespace {

/// Game seconds until a placement is asked for again. There is no limit to the tries.
constexpr float secondsToRequestInterstitialOnSuccess = 2;
// At normal game speed this is longer than the 3 seconds for which the queue waits, so the failed
// request has left the front by the time its retry is added.
constexpr float secondsToRequestInterstitialOnFail = 10;
constexpr float secondsToRequestVideoAdOnSuccess = 2;
constexpr float secondsToRequestVideoAdOnFail = 10;
// Has no counterpart for success, because nothing here asks for another banner after one has been
// received.
constexpr float secondsToRequestBannerOnFail = 10;

// Reads the parameters at each call, so the log shows the id that is set at that moment.
const std::string& VideoId() { return AdParameters::current.rewardedVideoAdUnitId; }

}  // namespace

// Connects the relay's events to this manager. InitAdMediationSource calls it before it
// initialises the source, so reports made during that initialisation already find their handlers.
void AdManagerCore::ListenForEvents() {
  using Relay = Internal::AdsListener;
  using Self = AdManagerCore;
  // The events are held by reference, so that the loop subscribes to the relay's own events and
  // not to copies. A new kind of report needs a row here besides its handler.
  const std::pair<Multicast<>&, void (Self::*)()> handlers[] = {
      {Relay::onInterstitialReceivedEvent, &Self::InterstitialReceived},
      {Relay::onInterstitialReceiveFailedEvent, &Self::InterstitialReceiveFailed},
      {Relay::onInterstitialDismissedEvent, &Self::InterstitialDismissed},
      {Relay::onInterstitialShownEvent, &Self::InterstitialShown},
      {Relay::onInterstitialShowFailedEvent, &Self::InterstitialShowFailed},
      {Relay::onInterstitialClickedEvent, &Self::InterstitialClicked},
      {Relay::onRewardedVideoReceivedEvent, &Self::RewardedVideoReceived},
      {Relay::onRewardedVideoReceiveFailedEvent, &Self::RewardedVideoReceiveFailed},
      {Relay::onRewardedVideoShownEvent, &Self::RewardedVideoShown},
      {Relay::onRewardedVideoShowFailedEvent, &Self::RewardedVideoShowFailed},
      {Relay::onRewardedVideoReceivedRewardEvent, &Self::RewardedVideoReceivedReward},
      {Relay::onRewardedVideoFailedReceiveRewardEvent, &Self::RewardedVideoReceiveRewardFailed},
      {Relay::onRewardedVideoDismissedEvent, &Self::RewardedVideoDismissed},
      {Relay::onRewardedVideoLeavingApplicationEvent, &Self::RewardedVideoLeavingApp},
      {Relay::onRewardedVideoClickedEvent, &Self::RewardedVideoClicked},
      {Relay::onBannerReceivedEvent, &Self::BannerReceived},
      {Relay::onBannerReceiveFailedEvent, &Self::BannerReceiveFailed},
      {Relay::onBannerClickedEvent, &Self::BannerClicked},
      {Relay::onBannerHideEvent, &Self::BannerCollapsed},
  };
  for (const auto& [event, handler] : handlers) event.Subscribe(this, handler);
}

void AdManagerCore::InterstitialReceived() {
  Log("Interstitial Ad received");
  // Ends the wait in Request if that waits for this type. Suppose an interstitial times out after
  // 3 seconds and arrives while the rewarded video is being awaited: the types differ, so the wait
  // for the video goes on.
  received_ = RequestType::Interstitial;
  InterstitialReceivedEvent.Fire();
}

// Leaves received_ untouched, so the queue waits out its time before it moves on.
void AdManagerCore::InterstitialReceiveFailed() {
  Logger::LogWarning(LogTag, "Interstitial Ad receive failed");
  Invoke(&AdManagerCore::EnqueueInterstitialRequest, secondsToRequestInterstitialOnFail);
  // Done now and not with the retry, so that the request made 10 seconds later already finds the
  // ingame interstitial as the main one. It also lets IsInitialInterstitialCachedOrTimedOut
  // succeed, so the loader need not wait for an ad that failed.
  adSetter_->SwitchMainInterstitialToIngame();
  InterstitialReceiveFailedEvent.Fire();
}

// The ad has been used up, so the next one is ordered after 2 seconds, with the ingame
// interstitial as the main one.
void AdManagerCore::InterstitialDismissed() {
  Log("Interstitial Ad closed");
  adSetter_->SwitchMainInterstitialToIngame();
  Invoke(&AdManagerCore::EnqueueInterstitialRequest, secondsToRequestInterstitialOnSuccess);
  InterstitialDismissedEvent.Fire();
}

// Orders no new ad. That is left to the dismissal or to a failed show, so one showing does not
// lead to two requests.
void AdManagerCore::InterstitialShown() {
  Log("Interstitial shown");
  InterstitialShownEvent.Fire();
}

// Unlike a failed load, this does not switch the main interstitial.
void AdManagerCore::InterstitialShowFailed() {
  Log("Interstitial show failed");
  Invoke(&AdManagerCore::EnqueueInterstitialRequest, secondsToRequestInterstitialOnFail);
  InterstitialShowFailedEvent.Fire();
}

void AdManagerCore::InterstitialClicked() {
  Log("Interstitial clicked");
  InterstitialClickedEvent.Fire();
}

void AdManagerCore::RewardedVideoReceived() {
  Log("Rewarded video received, adUnitId: " + VideoId());
  // Set before the event is fired, so that listeners run when the report has already been
  // recorded.
  received_ = RequestType::Rewarded;
  RewardedVideoReceivedEvent.Fire();
}

// Tries again for as long as loading fails, once every 10 seconds or so of game time.
void AdManagerCore::RewardedVideoReceiveFailed() {
  Log("Rewarded video receive failed, adUnitId: " + VideoId());
  Invoke(&AdManagerCore::EnqueueRewardedRequest, secondsToRequestVideoAdOnFail);
  RewardedVideoReceiveFailedEvent.Fire();
}

void AdManagerCore::RewardedVideoShown() {
  Log("Rewarded video finished with success, adUnitId: " + VideoId());
  RewardedVideoShownEvent.Fire();
}

// Listeners get this as RewardedVideoFailedToPlayEvent, a name that differs from the relay's.
void AdManagerCore::RewardedVideoShowFailed() {
  Log("Video Interstitial show failed, adUnitId: " + VideoId());
  Invoke(&AdManagerCore::EnqueueRewardedRequest, secondsToRequestVideoAdOnFail);
  RewardedVideoFailedToPlayEvent.Fire();
}

// Only passes the reward on. The next video is ordered by the dismissal, which is a report of its
// own.
void AdManagerCore::RewardedVideoReceivedReward() {
  Log("Rewarded video received reward");
  RewardedVideoReceivedRewardEvent.Fire();
}

// No retry follows, because it is the reward that failed and not the loading of an ad.
void AdManagerCore::RewardedVideoReceiveRewardFailed() {
  Log("Rewarded video receive reward failed");
  RewardedVideoReceiveRewardFailedEvent.Fire();
}

// Orders the next video whether or not a reward was reported.
void AdManagerCore::RewardedVideoDismissed() {
  Log("Rewarded video closed, adUnitId: " + VideoId());
  Invoke(&AdManagerCore::EnqueueRewardedRequest, secondsToRequestVideoAdOnSuccess);
  RewardedVideoDismissedEvent.Fire();
}

void AdManagerCore::RewardedVideoLeavingApp() {
  Log("Rewarded video leaving app, adUnitId: " + VideoId());
  RewardedVideoLeavingAppEvent.Fire();
}

void AdManagerCore::RewardedVideoClicked() {
  Log("Rewarded video clicked ");
  RewardedVideoClickedEvent.Fire();
}

// received_ is not set, since banners do not go through the request queue.
void AdManagerCore::BannerReceived() {
  Log("Banner received, adUnitId: " + bannerAdUnitId_);
  BannerReceivedEvent.Fire();
}

void AdManagerCore::BannerReceiveFailed() {
  Log("Banner receive failed, adUnitId: " + bannerAdUnitId_);
  // Banners have no queue to turn away duplicates, so at most one retry may be pending. Failures
  // at 0 and at 4 seconds lead to a single new load, at 10 seconds.
  if (!IsInvoking(&AdManagerCore::RequestBanner)) {
    Invoke(&AdManagerCore::RequestBanner, secondsToRequestBannerOnFail);
  }
  BannerReceiveFailedEvent.Fire();
}

void AdManagerCore::BannerClicked() {
  Log("Banner clicked");
  BannerClickedEvent.Fire();
}

// The relay's hide event reaches listeners under the name of a collapse.
void AdManagerCore::BannerCollapsed() {
  Log("Banner collapsed");
  BannerCollapsedEvent.Fire();
}

}  // namespace Zanth::Ads
