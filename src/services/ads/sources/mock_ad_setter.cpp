/*
 * Imitates an ad source without a network. A fetch waits in a coroutine, then sets the placement's
 * loaded flag and reports to the relay. A show creates a MockAd object, whose buttons close it and
 * hand the outcome back to AdClosed. SetParent has to come before any fetch, since it provides
 * both the loader and the relay.
 */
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
  // The id is released before the callback, so that the callback may request the same ad again.
  requestedAds_.erase(id);
  callback(id, mockAdRequestResult);
}

void MockAdSetter::SetParent(engine::Ref<engine::GameObject> go) {
  listener_ = go->Get<AdsListener>();
  adLoader_ = go->AddChild("MockAdLoader")->Add<MockAdLoader>();
}

void MockAdSetter::Init(const Internal::AdUnitIds& ids) {
  entryId = ids.entryInterstitialAdUnitId;
  ingameId = ids.ingameInterstitialAdUnitId;
  rewardedId = ids.rewardedVideoAdUnitId;
}

void MockAdSetter::WarnOfBanners() {
  Logger::LogWarning("[MockAdSetter] ", "Mock banners arent supported");
}

void MockAdSetter::FetchInterstitial() {
  adLoader_->RequestAd(MainId(), std::bind_front(&MockAdSetter::InterstitialFetchFinished, this));
}

void MockAdSetter::FetchRewardedVideo() {
  adLoader_->RequestAd(rewardedId, std::bind_front(&MockAdSetter::RewardedFetchFinished, this));
}

void MockAdSetter::InterstitialFetchFinished(const std::string& id, bool result) {
  // The id decides, not the current main placement, because the switch may happen during the wait.
  // If an entry fetch starts and the switch comes one second later, the result still goes to
  // entryLoaded after three seconds.
  if (id == entryId) {
    entryLoaded = result;
  } else if (id == ingameId) {
    ingameLoaded = result;
  }
  result ? listener_->OnInterstitialReceived() : listener_->OnInterstitialReceiveFailed();
}

void MockAdSetter::RewardedFetchFinished(const std::string& /*id*/, bool result) {
  rewardedLoaded = result;
  result ? listener_->OnRewardedVideoReceived() : listener_->OnRewardedVideoReceiveFailed();
}

void MockAdSetter::ShowInterstitial() {
  if (IsInterstitialLoaded()) ShowAd(MainId(), /*isRewarded=*/false);
}

void MockAdSetter::ShowRewardedVideo() {
  if (rewardedLoaded) ShowAd(rewardedId, /*isRewarded=*/true);
}

void MockAdSetter::ShowAd(const std::string& id, bool isRewarded) {
  const auto object = engine::Instantiate(engine::FindTemplate(MockAd::kTemplate));
  engine::KeepAcrossScenes(object);
  const auto ad = object->Get<MockAd>();
  // MockAd::Start reads the id and the kind to choose its controls and caption, so both have to be
  // set before it runs.
  ad->adId = id;
  ad->isRewarded = isRewarded;
  ad->setter = this;
}

void MockAdSetter::AdClosed(const std::string& id, bool result) {
  // The flags are cleared before the report, so a listener that asks at once finds nothing loaded.
  // For an interstitial the result makes no difference.
  if (id == rewardedId) {
    rewardedLoaded = false;
    AdsListener::ReportRewardedVideoEnd(result);
  } else {
    entryLoaded = ingameLoaded = false;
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
