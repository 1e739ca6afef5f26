#pragma once

#include <string>

namespace Zanth::Ads::Internal {

/// A placement whose id is empty is never filled.
struct AdUnitIds {
  std::string appId;
  std::string entryInterstitialAdUnitId;
  std::string ingameInterstitialAdUnitId;
  std::string rewardedVideoAdUnitId;
  std::string bannerAdUnitId;
};

/// Whatever fetches and shows ads. Every call returns at once, and outcomes come back through
/// AdsListener, on the main thread. Fetching twice is harmless, and so is showing what is not
/// loaded.
///
/// Of its two interstitial placements one is the main one, which all interstitial calls are about:
/// the entry placement at first, and the in-game one for good after the switch.
class IAdSetter {
 public:
  virtual ~IAdSetter() = default;

  virtual void Init(const AdUnitIds& ids) = 0;

  virtual void LoadBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void FetchInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void SwitchMainInterstitialToIngame() = 0;
  virtual bool IsIngameInterstitialMain() const = 0;

  virtual void FetchRewardedVideo() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;

  virtual std::string GetDebugString() const = 0;
};

/// What our own sources share: which interstitial is the main one.
class SwitchingAdSetter : public IAdSetter {
 public:
  void SwitchMainInterstitialToIngame() final { isEntryMain_ = false; }
  bool IsIngameInterstitialMain() const final { return !isEntryMain_; }
  bool IsEntryMain() const { return isEntryMain_; }

 protected:
  std::string DescribeCache(bool entryLoaded, bool ingameLoaded) const;

 private:
  bool isEntryMain_ = true;
};

}  // namespace Zanth::Ads::Internal
