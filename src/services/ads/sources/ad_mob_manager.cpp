/*
 * Turns the calls of an ad source into calls on the shared adapter. The interstitial calls choose
 * between the entry and in-game placements by IsEntryMain at the moment of the call.
 */
#include "services/ads/sources/ad_mob_manager.h"

#include "services/ads/ad_helper.h"

namespace Zanth::Ads::Internal {

void AdMobManager::Init(const AdUnitIds& ids) {
  bannerAdUnitId_ = ids.bannerAdUnitId;
  InitInternal(ids);
}

void AdMobManager::LoadBanner() {
  if (AdHelper::bannerInitialized || AdHelper::bannerIsLoading) return;
  const glm::vec2 standardSize(320, 50);
  // With an empty id no view is created, and both the load and the visibility call below do
  // nothing. Init therefore has to run first, as it stores the id.
  InitBanner(bannerAdUnitId_, standardSize, Wrappers::BannerPosition::Bottom);
  SetBannerVisibility(true);
}

void AdMobAdSetter::FetchInterstitial() {
  IsEntryMain() ? adMobManager_->CacheEntryInterstitial() : adMobManager_->CacheInGameIntestitial();
}

void AdMobAdSetter::ShowInterstitial() {
  IsEntryMain() ? adMobManager_->TryShowEntryInterstitialAd()
                : adMobManager_->TryShowInGameInterstitialAd();
}

bool AdMobAdSetter::IsInterstitialLoaded() const {
  return IsEntryMain() ? adMobManager_->IsEntryInterstitialCached()
                       : adMobManager_->IsGameInterstitialCached();
}

std::string AdMobAdSetter::GetDebugString() const {
  return DescribeCache(adMobManager_->IsEntryInterstitialCached(),
                       adMobManager_->IsGameInterstitialCached());
}

}  // namespace Zanth::Ads::Internal
