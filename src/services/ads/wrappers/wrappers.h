#pragma once

#include <glm/vec2.hpp>

#include "services/ads/wrappers/placement_wrapper.h"

namespace Zanth::Ads::Wrappers {

class InterstitialAdWrapper final : public PlacementWrapper {
 public:
  Multicast<Text> AdWillPlayEvent;
  Multicast<Text> AdClosedEvent;

  using PlacementWrapper::PlacementWrapper;
  ~InterstitialAdWrapper() override { Detach(); }

  void Create(std::string id, ActionQueue& pendingActionQueue);
  /// Starts over with a new placement.
  void Recreate();
  bool TryShow();
};

/// The network reports the reward and the close apart, in either order. This makes one event of
/// them.
class RewardedVideoWrapper final : public PlacementWrapper {
 public:
  /// How long the first of the two reports waits for the other.
  static constexpr int FramesToWaitForEvents = 6;

  Multicast<Text> AdWillPlayEvent;
  /// Also gives whether the reward was earned.
  Multicast<Text, bool> AdClosedEvent;

  using PlacementWrapper::PlacementWrapper;
  ~RewardedVideoWrapper() override { Detach(); }

  void Create(std::string id, ActionQueue& pendingActionQueue);
  bool TryShow();
  /// Once a frame.
  void Update();
  std::string GetDebugInfo() const;

 private:
  void Send(const platform::ads::AdRequest& request) override;

  bool waitingForEvents_ = false;
  int waitedFrames_ = 0;
  std::atomic<bool> hasRewarded_ = false;
  /// The two callbacks of the present show.
  std::atomic<bool> receivedRewardEvent_ = false;
  std::atomic<bool> receivedClosedEvent_ = false;
};

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A banner loads once; after that the network refreshes it.
class BannerAdWrapper final : public PlacementWrapper {
 public:
  Multicast<Text>& LoadSuccessEvent = AdLoadSuccessEvent;
  Multicast<Text, Text>& LoadFailEvent = AdLoadFailEvent;
  Multicast<Text> ClosedEvent;

  using PlacementWrapper::PlacementWrapper;
  ~BannerAdWrapper() override { Detach(); }

  void Create(std::string id, glm::vec2 size, BannerPosition pos, ActionQueue& pendingActionQueue);
  bool IsVisible() const { return view_ && view_->IsShown(); }
  void SetVisibility(bool visible);

 private:
  std::shared_ptr<platform::ads::BannerView> view_;
};

}  // namespace Zanth::Ads::Wrappers
