#pragma once

#include <set>

#include "engine/scene/game_object.h"
#include "services/ads/sources/ad_setter.h"

namespace engine {
class Text;
}

namespace Zanth::Ads {

namespace Internal {
class AdsListener;
}

/// Pretends to load ads, in real time.
class MockAdLoader : public engine::Component {
 public:
  using Callback = std::function<void(const std::string& id, bool result)>;

  float mockAdLoadDelay = 3;
  /// What every load reports.
  bool mockAdRequestResult = true;

  static const char* GetTag() { return "[MockAdLoader]"; }

  bool IsWaitingForAd(const std::string& id) const { return requestedAds_.contains(id); }
  /// A request for an id that is still loading is dropped.
  void RequestAd(std::string id, Callback callback);

 private:
  engine::Routine FetchAd(std::string id, Callback callback);

  std::set<std::string> requestedAds_;
};

/// The editor's ad source. It shows a MockAd, on which the developer picks the outcome.
class MockAdSetter : public Internal::SwitchingAdSetter {
 public:
  /// `go` carries the relay.
  void SetParent(engine::Ref<engine::GameObject> go);

  void Init(const Internal::AdUnitIds& ids) override;

  void LoadBanner() override { WarnOfBanners(); }
  void HideBanner() override { WarnOfBanners(); }
  void DestroyBanner() override { WarnOfBanners(); }

  void FetchInterstitial() override;
  void ShowInterstitial() override;
  bool IsInterstitialLoaded() const override { return IsEntryMain() ? entryLoaded : ingameLoaded; }

  void FetchRewardedVideo() override;
  void ShowRewardedVideo() override;
  bool IsRewardedVideoLoaded() const override { return rewardedLoaded; }

  std::string GetDebugString() const override { return DescribeCache(entryLoaded, ingameLoaded); }

  void AdClosed(const std::string& id, bool result);

 private:
  static void WarnOfBanners();
  /// The interstitial that is shown first.
  const std::string& MainId() const { return IsEntryMain() ? entryId : ingameId; }
  void InterstitialFetchFinished(const std::string& id, bool result);
  void RewardedFetchFinished(const std::string& id, bool result);
  void ShowAd(const std::string& id, bool isRewarded);

  engine::Ref<MockAdLoader> adLoader_;
  engine::Ref<Internal::AdsListener> listener_;
  /// Each placement's ad unit, and whether an ad for it has loaded.
  std::string entryId, ingameId, rewardedId;
  bool entryLoaded = false, ingameLoaded = false, rewardedLoaded = false;
};

/// On the root of the template named kTemplate, which the app provides.
class MockAd : public engine::Component {
 public:
  static constexpr const char* kTemplate = "MockAd";

  /// One button over the whole screen, or the two outcomes of a video.
  engine::Ref<engine::GameObject> interstitialControls;
  engine::Ref<engine::GameObject> rewardedControls;
  engine::Ref<engine::Text> caption;
  using Needs =
      engine::Needs<&MockAd::interstitialControls, &MockAd::rewardedControls, &MockAd::caption>;

  std::string adId;
  bool isRewarded = false;
  /// It lasts as long as the ad manager.
  MockAdSetter* setter = nullptr;

  void Start() override;
  void Succeed() { Close(true); }
  void Fail() { Close(false); }

 private:
  void Close(bool result);
};

}  // namespace Zanth::Ads
