#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "services/ads/sources/ad_setter.h"
#include "services/ads/sources/source_events.h"
#include "services/ads/wrappers/wrappers.h"

namespace Zanth::Ads::Internal {

/// The adapter to the ad network. It owns the placements, and once a frame runs what they have
/// queued from the network's thread.
class AdMobBase : public engine::Component, public SourceEvents<AdMobBase> {
 public:
  AdMobBase();

  static const char* GetTag() { return "[AdMobBase] "; }
  static bool IsTablet();
  static bool IsTestMode();
  static void SetTestMode(bool val);

  /// Makes the full-screen placements anew. It starts no load.
  void InitInternal(const AdUnitIds& ids);

  void RequestEntryInterstitial() { entryInterstitial_->Load(); }
  void RequestIngameInterstitial() { ingameInterstitial_->Load(); }
  void RequestRewardedVideo() { rewardedVideo_->Load(); }
  void RequestBanner() { banner_.Load(); }
  void ForceCacheInterstitial() { RequestIngameInterstitial(); }

  bool IsEntryInterstitialCached() const { return entryInterstitial_->IsLoaded(); }
  bool IsGameInterstitialCached() const { return ingameInterstitial_->IsLoaded(); }
  bool IsRewardedVideoCached() const { return rewardedVideo_->IsLoaded(); }
  bool IsBannerLoaded() const { return banner_.IsLoaded(); }
  bool IsBannerVisible() const { return banner_.IsVisible(); }

  bool TryShowEntryInterstitial() { return entryInterstitial_->TryShow(); }
  bool TryShowGameInterstitial() { return ingameInterstitial_->TryShow(); }
  bool TryShowRewardedVideo() { return rewardedVideo_->TryShow(); }

  /// Also starts its load.
  void InitBanner(const std::string& bannerId, glm::vec2 size, Wrappers::BannerPosition pos);
  void SetBannerVisibility(bool visible) { banner_.SetVisibility(visible); }
  /// The placement stays, but is no longer listened to.
  void DestroyBanner();

  void Update() override;

 private:
  using Text = const std::string&;
  using Interstitial = std::optional<Wrappers::InterstitialAdWrapper>;

  void CreateInterstitialPlacement(Interstitial& wrapper, Text id);
  void CreateRewardedPlacement(Text id);
  void CreateBannerPlacement(Text bannerId, glm::vec2 size, Wrappers::BannerPosition pos);
  /// Stop listening to a placement, before it is replaced.
  void ClearInterstitial(Interstitial& wrapper);
  void ClearRewardedVideo();

  void InterstitialLoaded(Text) { onInterstitialReceivedEvent.Fire(); }
  void InterstitialLoadFail(Text, Text) { onInterstitialReceiveFailedEvent.Fire(); }
  void InterstitialClosed(Text) { onInterstitialDismissedEvent.Fire(); }
  void RewardedVideoLoaded(Text) { onRewardedVideoReceivedEvent.Fire(); }
  void RewardedVideoLoadFail(Text, Text) { onRewardedVideoReceiveFailedEvent.Fire(); }
  void RewardedVideoClosed(Text, bool rewardEarned) { ReportRewardedVideoEnd(rewardEarned); }
  void BannerLoaded(Text) { onBannerReceivedEvent.Fire(); }
  void BannerLoadFailed(Text, Text) { onBannerReceiveFailedEvent.Fire(); }
  void BannerHide(Text) { onBannerHideEvent.Fire(); }

  /// First, so that it outlives those who fill it.
  Wrappers::ActionQueue pendingActionQueue_;
  // Never empty; they are optional so that they can be replaced.
  Interstitial entryInterstitial_;
  Interstitial ingameInterstitial_;
  std::optional<Wrappers::RewardedVideoWrapper> rewardedVideo_;
  Wrappers::BannerAdWrapper banner_;
};

}  // namespace Zanth::Ads::Internal
