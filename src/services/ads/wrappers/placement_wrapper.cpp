/*
 * Runs the load cycle that all placements share: one load at a time, with its outcome queued for
 * the main thread.
 */
#include "services/ads/wrappers/placement_wrapper.h"

namespace Zanth::Ads::Wrappers {

void PlacementWrapper::Load() {
  // In this order: on the network's thread an ad becomes loaded before it stops loading.
  if (!IsInitialized() || IsLoading() || IsLoaded()) return;
  // Set before sending, so that a quick callback's reset is not overwritten.
  isLoading_ = true;
  Send(makeRequest_());
}

void PlacementWrapper::Attach(std::string id, std::shared_ptr<platform::ads::Placement> placement,
                              ActionQueue& queue, platform::ads::AdListener listener) {
  id_ = std::move(id);
  placement_ = std::move(placement);
  pendingActionQueue_ = &queue;
  listener.OnAdLoaded = [this] {
    isLoading_ = false;
    Queue(AdLoadSuccessEvent);
  };
  listener.OnAdFailedToLoad = [this](const std::optional<std::string>& message) {
    isLoading_ = false;
    Queue(AdLoadFailEvent, message.value_or("nullmessage"));
  };
  // Listening comes last, since the callbacks use the id and the queue set above.
  placement_->Listen(std::move(listener));
}

void PlacementWrapper::Detach() {
  if (placement_) placement_->Destroy();
  placement_.reset();
  isLoading_ = false;
}

}  // namespace Zanth::Ads::Wrappers
