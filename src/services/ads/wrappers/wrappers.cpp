/*
 * Gives each kind of ad its own placement and callbacks on top of the shared load cycle.
 * Interstitials and banners queue their events straight from the callbacks. A rewarded video only
 * sets flags there, and Update turns them into one closing event.
 */
#include "services/ads/wrappers/wrappers.h"

#include <fmt/format.h>

namespace Zanth::Ads::Wrappers {

using namespace platform::ads;

void InterstitialAdWrapper::Create(std::string id, ActionQueue& pendingActionQueue) {
  if (IsInitialized()) return;
  Attach(id, std::make_shared<InterstitialAd>(id), pendingActionQueue,
         {.OnAdOpening = [this] { Queue(AdWillPlayEvent); },
          .OnAdClosed = [this] { Queue(AdClosedEvent); }});
}

void InterstitialAdWrapper::Recreate() {
  if (!IsInitialized()) return;
  // Detach clears the placement, without which Create would return early. The id, the queue and
  // the event subscriptions survive it.
  Detach();
  Create(id_, *pendingActionQueue_);
}

bool InterstitialAdWrapper::TryShow() {
  if (!IsLoaded()) return false;
  placement_->Show();
  return true;
}

void RewardedVideoWrapper::Create(std::string id, ActionQueue& pendingActionQueue) {
  if (IsInitialized()) return;
  Attach(std::move(id), RewardBasedVideoAd::Instance(), pendingActionQueue,
         {.OnAdOpening = [this] { Queue(AdWillPlayEvent); },
          .OnAdClosed = [this] { receivedClosedEvent_ = true; },
          .OnAdRewarded =
              [this] {
                // Set before receivedRewardEvent_, so that Update cannot see the report without
                // the reward.
                hasRewarded_ = true;
                receivedRewardEvent_ = true;
              }});
}

void RewardedVideoWrapper::Send(const AdRequest& request) {
  // The placement is a shared instance, so the ad unit id goes along with each load.
  RewardBasedVideoAd::Instance()->LoadAd(request, id_);
}

bool RewardedVideoWrapper::TryShow() {
  if (!IsLoaded()) return false;
  // Cleared before Show, so that reports of an earlier video do not count for this one.
  hasRewarded_ = false;
  receivedRewardEvent_ = false;
  receivedClosedEvent_ = false;
  waitedFrames_ = 0;
  waitingForEvents_ = true;
  placement_->Show();
  return true;
}

void RewardedVideoWrapper::Update() {
  const bool closed = receivedClosedEvent_;
  const bool rewardCame = receivedRewardEvent_;
  if (!waitingForEvents_ || (!closed && !rewardCame)) return;
  // If the close is seen in update 1 and the reward in update 3, the event is queued in update 3.
  // If no reward comes, updates 1 to 6 wait and update 7 queues it with false.
  if (++waitedFrames_ <= FramesToWaitForEvents && !(closed && rewardCame)) return;
  waitingForEvents_ = false;
  Queue(AdClosedEvent, bool(hasRewarded_));
}

std::string RewardedVideoWrapper::GetDebugInfo() const {
  return fmt::format("Waited: {}/{}", waitedFrames_, FramesToWaitForEvents);
}

void BannerAdWrapper::Create(std::string id, glm::vec2 size, BannerPosition pos,
                             ActionQueue& pendingActionQueue) {
  if (IsInitialized()) return;
  view_ = std::make_shared<BannerView>(id, AdSize{int(size.x), int(size.y)}, int(pos));
  Attach(std::move(id), view_, pendingActionQueue, {.OnAdClosed = [this] { Queue(ClosedEvent); }});
}

void BannerAdWrapper::SetVisibility(bool visible) {
  if (view_) visible ? view_->Show() : view_->Hide();
}

}  // namespace Zanth::Ads::Wrappers
