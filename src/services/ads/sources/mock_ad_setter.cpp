#include "services/ads/sources/mock_ad_setter.h"

#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "services/ads/sources/ads_listener.h"
#include "services/common/logger.h"

namespace Zanth::Ads {

using Internal::AdsListener;

void MockAdLoader::RequestAd(std::string id, Callback callback) {
  StartRoutine(FetchAd(std::move(id), std::move(callback)));
}

engine::Routine MockAdLoader::FetchAd(std::string id, Callback callback) {
  if (IsWaitingForAd(id)) {
    Logger::LogWarning(GetTag(),
                       "Already waiting for mock interstitial (" + id + "), ignoring request");
    co_return;
  }
  requestedAds_.insert(id);
  co_await engine::RealSeconds(mockAdLoadDelay);
  requestedAds_.erase(id);
  callback(id, mockAdRequestResult);
}

void MockAdSetter::SetParent(engine::Ref<engine::GameObject> go) {
  listener_ = go->Get<AdsListener>();
  adLoader_ = go->AddChild("MockAdLoader")->Add<MockAdLoader>();
}

void MockAdSetter::Init(const Internal::AdUnitIds& ids) {
  entry_.id = ids.entryInterstitialAdUnitId;
  ingame_.id = ids.ingameInterstitialAdUnitId;
  rewarded_.id = ids.rewardedVideoAdUnitId;
}

void MockAdSetter::WarnOfBanners() {
  Logger::LogWarning("[MockAdSetter] ", "Mock banners arent supported");
}

void MockAdSetter::FetchInterstitial() {
  adLoader_->RequestAd(Main().id, std::bind_front(&MockAdSetter::InterstitialFetchFinished, this));
}

void MockAdSetter::FetchRewardedVideo() {
  adLoader_->RequestAd(rewarded_.id, std::bind_front(&MockAdSetter::RewardedFetchFinished, this));
}

void MockAdSetter::InterstitialFetchFinished(const std::string& id, bool result) {
  if (id == entry_.id) {
    entry_.loaded = result;
  } else if (id == ingame_.id) {
    ingame_.loaded = result;
  }
  result ? listener_->OnInterstitialReceived() : listener_->OnInterstitialReceiveFailed();
}

void MockAdSetter::RewardedFetchFinished(const std::string& /*id*/, bool result) {
  rewarded_.loaded = result;
  result ? listener_->OnRewardedVideoReceived() : listener_->OnRewardedVideoReceiveFailed();
}

void MockAdSetter::ShowAd(const Placement& placement, bool isRewarded) {
  if (!placement.loaded) return;
  const auto object = engine::Instantiate(engine::FindTemplate(MockAd::kTemplate));
  engine::KeepAcrossScenes(object);
  const auto ad = object->Get<MockAd>();
  ad->adId = placement.id;
  ad->isRewarded = isRewarded;
  ad->setter = this;
}

void MockAdSetter::AdClosed(const std::string& id, bool result) {
  if (id == rewarded_.id) {
    rewarded_.loaded = false;
    AdsListener::ReportRewardedVideoEnd(result);
  } else {
    entry_.loaded = ingame_.loaded = false;
    listener_->OnInterstitialDismissed();
  }
}

void MockAd::Start() {
  interstitialControls->SetActive(!isRewarded);
  rewardedControls->SetActive(isRewarded);
  caption->text =
      (isRewarded ? "This is a rewarded vid\nAd unit: " : "This is an interstitial\nAd unit: ") +
      adId;
}

void MockAd::Close(bool result) {
  engine::Destroy(Owner());
  setter->AdClosed(adId, result);
}

}  // namespace Zanth::Ads
