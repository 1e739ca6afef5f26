#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/ad_network/ad_client.h"
#include "services/common/blocking_queue.h"
#include "services/common/multicast.h"

namespace Zanth::Ads::Wrappers {

using ActionQueue = Networking::BlockingQueue<std::function<void()>>;
using RequestMaker = std::function<platform::ads::AdRequest()>;

/// Holds one of the ad network's placements, and brings its callbacks to the main thread: on the
/// network's thread it only sets flags and queues an action that fires the event. Each event gives
/// the ad unit's id first. Until it has been created, nothing has any effect.
class PlacementWrapper {
 public:
  using Text = const std::string&;

  Multicast<Text> AdLoadSuccessEvent;
  /// Also gives the reason.
  Multicast<Text, Text> AdLoadFailEvent;

  explicit PlacementWrapper(RequestMaker makeRequest) : makeRequest_(std::move(makeRequest)) {}
  virtual ~PlacementWrapper() = default;

  bool IsInitialized() const { return placement_ != nullptr; }
  bool IsLoading() const { return isLoading_; }
  bool IsLoaded() const { return placement_ && placement_->IsLoaded(); }

  /// Does nothing while an ad is loaded or on its way.
  void Load();

 protected:
  /// Adds the two load callbacks to `listener`. The queue has to outlive the wrapper.
  void Attach(std::string id, std::shared_ptr<platform::ads::Placement> placement,
              ActionQueue& queue, platform::ads::AdListener listener);
  /// A subclass calls this as it ends, so that no callback finds it half gone.
  void Detach();

  virtual void Send(const platform::ads::AdRequest& request) { placement_->LoadAd(request); }

  /// From any thread.
  template <class... Args, class... Values>
  void Queue(Multicast<Text, Args...>& event, Values... values) {
    if (!event.HasSubscribers()) return;
    pendingActionQueue_->Enqueue([=, &event, id = id_, alive = std::weak_ptr(lifetime_)] {
      if (!alive.expired()) event.Fire(id, values...);
    });
  }

  std::string id_;
  std::shared_ptr<platform::ads::Placement> placement_;
  ActionQueue* pendingActionQueue_ = nullptr;

 private:
  RequestMaker makeRequest_;
  std::atomic<bool> isLoading_ = false;
  /// Queued actions may outlive the wrapper.
  const std::shared_ptr<const bool> lifetime_ = std::make_shared<bool>();
};

}  // namespace Zanth::Ads::Wrappers
