/*
 * Wraps the network adapter in a single instance and offers it through the IAdSetter interface.
 * AdMobAdSetter holds no ad state but the choice of main interstitial; the placements live in the
 * shared AdMobManager. Results do not return through these calls but through the adapter's static
 * events.
 */
#pragma once

#include "services/ads/sources/ad_mob_base.h"
#include "services/common/kept_singleton.h"

namespace Zanth::Ads::Internal {

/// The one adapter, in the words that an ad source uses.
class AdMobManager : public KeptSingleton<AdMobManager, AdMobBase> {
 public:
  void Init(const AdUnitIds& ids);

  void CacheEntryInterstitial() { RequestEntryInterstitial(); }
  void CacheInGameIntestitial() { RequestIngameInterstitial(); }
  bool TryShowEntryInterstitialAd() { return TryShowEntryInterstitial(); }
  bool TryShowInGameInterstitialAd() { return TryShowGameInterstitial(); }
  bool IsRewardedVideoLoaded() const { return IsRewardedVideoCached(); }
  /// The standard one, at the bottom of the screen.
  void LoadBanner();

 private:
  // Kept from Init because the banner is created only at the first LoadBanner, unlike the
  // full-screen placements.
  std::string bannerAdUnitId_;
};

/// The ad network as an ad source.
class AdMobAdSetter : public SwitchingAdSetter {
 public:
  void Init(const AdUnitIds& ids) override { adMobManager_->Init(ids); }

  void LoadBanner() override { adMobManager_->LoadBanner(); }
  // Hiding leaves the event subscriptions in place, whereas DestroyBanner removes them and does
  // not change the visibility.
  void HideBanner() override { adMobManager_->SetBannerVisibility(false); }
  void DestroyBanner() override { adMobManager_->DestroyBanner(); }

  void FetchInterstitial() override;
  void ShowInterstitial() override;
  bool IsInterstitialLoaded() const override;

  void FetchRewardedVideo() override { adMobManager_->RequestRewardedVideo(); }
  void ShowRewardedVideo() override { adMobManager_->TryShowRewardedVideo(); }
  bool IsRewardedVideoLoaded() const override { return adMobManager_->IsRewardedVideoLoaded(); }

  std::string GetDebugString() const override;

 private:
  engine::Ref<AdMobManager> adMobManager_ = AdMobManager::Instance();
};

}  // namespace Zanth::Ads::Internal
