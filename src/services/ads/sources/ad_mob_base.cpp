/*
 * Connects the ad network's placements to the static events that the rest of the ads code listens
 * to. Initialization replaces the full-screen placements and subscribes to each one that has an ad
 * unit id, while the banner is set up separately when it is asked for. Network callbacks only
 * queue actions, so a result gets no further until Update runs the queue. The handlers then drop
 * the ids and messages and fire the plain events of SourceEvents<AdMobBase>.
 */
#include "services/ads/sources/ad_mob_base.h"

#include "services/ads/ad_helper.h"

namespace Zanth::Ads::Internal {
namespace {

// The wrappers keep this function rather than a finished request and call it on each load, so a
// changed AdHelper setting takes effect with the next load.
platform::ads::AdRequest MakeRequest() {
  platform::ads::AdRequest::Builder request;
  if (AdHelper::testModeEnabled) {
    for (const std::string& device : AdHelper::testDevices()) request.AddTestDevice(device);
  }
  if (const auto filter = AdHelper::AdContentFilteringVal(); filter != AdContentFiltering::None) {
    request.AddExtra("max_ad_content_rating", std::string(NameOf(filter)));
  }
  request.TagForChildDirectedTreatment(AdHelper::GetTagForChildDirectedTreatmentVal());
  // An unset value counts as false, and then the extra is left out altogether.
  if (AdHelper::Gettag_for_under_age_of_consentVal().value_or(false)) {
    request.AddExtra("tag_for_under_age_of_consent", "true");
  }
  return request.Build();
}

}  // namespace

// The optionals start out filled with wrappers that are not yet created, so a request or a query
// before InitInternal has no effect instead of dereferencing an empty optional.
AdMobBase::AdMobBase()
    : entryInterstitial_(MakeRequest),
      ingameInterstitial_(MakeRequest),
      rewardedVideo_(MakeRequest),
      banner_(MakeRequest) {}

bool AdMobBase::IsTablet() { return AdHelper::IsTablet(); }

bool AdMobBase::IsTestMode() { return AdHelper::testModeEnabled; }

void AdMobBase::SetTestMode(bool val) { AdHelper::testModeEnabled = val; }

void AdMobBase::InitInternal(const AdUnitIds& ids) {
  platform::ads::MobileAds::Initialize(ids.appId);
  ClearInterstitial(entryInterstitial_);
  ClearInterstitial(ingameInterstitial_);
  ClearRewardedVideo();
  CreateInterstitialPlacement(entryInterstitial_, ids.entryInterstitialAdUnitId);
  CreateInterstitialPlacement(ingameInterstitial_, ids.ingameInterstitialAdUnitId);
  CreateRewardedPlacement(ids.rewardedVideoAdUnitId);
}

void AdMobBase::CreateInterstitialPlacement(Interstitial& wrapper, Text id) {
  // Replacing the wrapper destroys the old one, which detaches from the network, and actions it
  // still has queued find its lifetime expired and do nothing. With an empty id the new wrapper
  // stays uncreated, so later loads and shows are ignored.
  wrapper.emplace(MakeRequest);
  if (id.empty()) return;
  wrapper->Create(id, pendingActionQueue_);
  wrapper->AdLoadSuccessEvent.Subscribe(this, &AdMobBase::InterstitialLoaded);
  wrapper->AdLoadFailEvent.Subscribe(this, &AdMobBase::InterstitialLoadFail);
  wrapper->AdClosedEvent.Subscribe(this, &AdMobBase::InterstitialClosed);
}

void AdMobBase::CreateRewardedPlacement(Text id) {
  rewardedVideo_.emplace(MakeRequest);
  if (id.empty()) return;
  rewardedVideo_->Create(id, pendingActionQueue_);
  rewardedVideo_->AdLoadSuccessEvent.Subscribe(this, &AdMobBase::RewardedVideoLoaded);
  rewardedVideo_->AdLoadFailEvent.Subscribe(this, &AdMobBase::RewardedVideoLoadFail);
  rewardedVideo_->AdClosedEvent.Subscribe(this, &AdMobBase::RewardedVideoClosed);
}

void AdMobBase::ClearInterstitial(Interstitial& wrapper) {
  if (!wrapper) return;
  wrapper->AdLoadSuccessEvent.Unsubscribe(this);
  wrapper->AdLoadFailEvent.Unsubscribe(this);
  wrapper->AdClosedEvent.Unsubscribe(this);
}

void AdMobBase::ClearRewardedVideo() {
  if (!rewardedVideo_) return;
  rewardedVideo_->AdLoadSuccessEvent.Unsubscribe(this);
  rewardedVideo_->AdLoadFailEvent.Unsubscribe(this);
  rewardedVideo_->AdClosedEvent.Unsubscribe(this);
}

void AdMobBase::CreateBannerPlacement(Text bannerId, glm::vec2 size, Wrappers::BannerPosition pos) {
  // Create returns early once the banner exists, so a later call with another id, size or position
  // keeps the first view.
  if (!bannerId.empty()) banner_.Create(bannerId, size, pos, pendingActionQueue_);
}

void AdMobBase::InitBanner(const std::string& bannerId, glm::vec2 size,
                           Wrappers::BannerPosition pos) {
  CreateBannerPlacement(bannerId, size, pos);
  // However often a banner is asked for, each report is passed on once.
  DestroyBanner();
  banner_.LoadSuccessEvent.Subscribe(this, &AdMobBase::BannerLoaded);
  banner_.ClosedEvent.Subscribe(this, &AdMobBase::BannerHide);
  banner_.LoadFailEvent.Subscribe(this, &AdMobBase::BannerLoadFailed);
  RequestBanner();
}

void AdMobBase::DestroyBanner() {
  banner_.LoadSuccessEvent.Unsubscribe(this);
  banner_.ClosedEvent.Unsubscribe(this);
  banner_.LoadFailEvent.Unsubscribe(this);
}

void AdMobBase::Update() {
  while (const auto action = pendingActionQueue_.DequeueNonBlocking()) action();
  // This comes after the queue has been drained, so the end of a video that it queues is reported
  // in the next frame's Update.
  rewardedVideo_->Update();
}

}  // namespace Zanth::Ads::Internal
