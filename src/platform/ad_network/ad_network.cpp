/*
 * Plays the part of an ad network within the process. LoadAd and Show queue their news on a
 * callback thread, whose clock moves only through Advance. One ad at a time holds the screen, from
 * Show until Close. The variables below belong to the main thread, while the listener, which both
 * threads use, is guarded by its placement's mutex.
 */
#include "platform/ad_network/ad_network.h"

#include <algorithm>
#include <utility>

#include "platform/ad_network/callback_thread.h"
#include "platform/system.h"

namespace platform::ads {
namespace {

constexpr double kLoadSeconds = 0.25;
constexpr double kLateRewardSeconds = 0.05;
constexpr size_t kRequestsKept = 32;

bool hasAppId = false;
std::vector<SentRequest> requests;
std::optional<Showing> showing;
std::shared_ptr<Placement> showingPlacement;
int shownCount = 0;

CallbackThread& Callbacks() {
  static CallbackThread thread;
  return thread;
}

std::optional<std::string> ReasonToRefuse() {
  if (!hasAppId) return "Unknown application";
  if (!System::IsOnline()) return "Network error";
  if (AdNetwork::misbehaviour.failsLoads) return "No fill";
  return std::nullopt;
}

}  // namespace

void MobileAds::Initialize(const std::string& appId) { hasAppId = !appId.empty(); }

void Placement::Listen(AdListener listener) {
  // Deliver holds this mutex while a handler runs, so the swap waits for it to finish. The mutex
  // is not recursive: a handler must not call Listen or Destroy on its own placement.
  const std::scoped_lock lock(listenerMutex_);
  listener_ = std::move(listener);
}

void Placement::LoadAd(const AdRequest& request) {
  // Drops the oldest request to make room, so the list stays at 32 or fewer.
  if (requests.size() == kRequestsKept) requests.erase(requests.begin());
  requests.push_back({adUnitId_, request});
  if (AdNetwork::misbehaviour.stallsLoads) return;

  // The refusal is settled now, on the main thread, and carried along. Going offline during the
  // quarter second before the answer does not change it.
  const auto answer = [refusal = ReasonToRefuse()](Placement& placement) {
    const AdListener& listener = placement.listener_;
    // Set before the handlers run, so that OnAdLoaded already finds IsLoaded true.
    placement.loaded_ = !refusal;
    if (refusal && listener.OnAdFailedToLoad) listener.OnAdFailedToLoad(refusal);
    if (!refusal && listener.OnAdLoaded) listener.OnAdLoaded();
  };
  Deliver(answer, kLoadSeconds);
}

void Placement::Show() {
  // The screen is checked first, so a refused call does not use up the loaded ad. The exchange
  // tests and clears the flag in one step.
  if (showing || !loaded_.exchange(false)) return;
  showing = {.adUnitId = adUnitId_, .number = shownCount++};
  if (rewards_) showing->secondsToReward = AdNetwork::kSecondsToEarn;
  // Keeps the placement alive while its ad is up, even if the game lets go of it.
  showingPlacement = shared_from_this();
  Tell(&AdListener::OnAdOpening);
}

void Placement::Destroy() {
  // Callbacks still queued will find no handler to call.
  Listen({});
  loaded_ = false;
}

void Placement::Tell(std::function<void()> AdListener::*callback, double delay) {
  const auto call = [callback](Placement& placement) {
    if (const auto& handler = placement.listener_.*callback) handler();
  };
  Deliver(call, delay);
}

void Placement::Deliver(std::function<void(Placement&)> news, double delay) {
  // The captured pointer keeps the placement alive until the news is delivered, which is why it
  // must be owned by a shared_ptr.
  Callbacks().Post(delay, [self = shared_from_this(), news = std::move(news)] {
    const std::scoped_lock lock(self->listenerMutex_);
    news(*self);
  });
}

std::shared_ptr<RewardBasedVideoAd> RewardBasedVideoAd::Instance() {
  // The constructor is private, out of reach of std::make_shared, hence the plain new.
  static const std::shared_ptr<RewardBasedVideoAd> instance(new RewardBasedVideoAd);
  return instance;
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, std::string adUnitId) {
  // Stored first, because the base class records the request under this id.
  adUnitId_ = std::move(adUnitId);
  Placement::LoadAd(request);
}

void AdNetwork::Advance(double seconds) {
  if (showing && showing->secondsToReward) {
    // Stops at exactly 0, which Close compares against: 0.3 left less 0.5 gives 0.
    showing->secondsToReward = std::max(*showing->secondsToReward - seconds, 0.0);
  }
  Callbacks().Advance(seconds);
}

void AdNetwork::AwaitCallbacks() { Callbacks().AwaitIdle(); }

const std::optional<Showing>& AdNetwork::OnScreen() { return showing; }

void AdNetwork::Close() {
  if (!showing) return;
  const auto placement = std::exchange(showingPlacement, {});
  // An ad without a reward holds an empty optional, which never equals 0. Normally the reward is
  // queued ahead of the close; the misbehaviour delays it by 0.05 seconds, so the close arrives
  // first.
  if (showing->secondsToReward == 0.0) {
    placement->Tell(&AdListener::OnAdRewarded,
                    misbehaviour.rewardsAfterClosing ? kLateRewardSeconds : 0);
  }
  placement->Tell(&AdListener::OnAdClosed);
  showing.reset();
}

const std::vector<SentRequest>& AdNetwork::Requests() { return requests; }

}  // namespace platform::ads
