/*
 * Ties the reports of the chosen ad source to the handlers of AdsListener through one table. A
 * report gets through only if it has a row there, and each row serves both the adapter and a
 * mediation module.
 */
#include "services/ads/sources/ads_listener.h"

#include "services/ads/ad_helper.h"
#include "services/ads/modules/module_manager.h"
#include "services/ads/sources/ad_mob_manager.h"

namespace Zanth::Ads::Internal {
namespace {

struct Hook {
  /// The event's name on a module's listener class.
  const char* name;
  Multicast<>& adapterEvent;
  void (AdsListener::*handler)();
};

// For example, HOOK(BannerReceived) gives the name "onBannerReceivedEvent", the event
// AdMobManager::onBannerReceivedEvent and the handler AdsListener::OnBannerReceived, so all three
// have to follow the same naming.
#define HOOK(Report) \
  Hook { "on" #Report "Event", AdMobManager::on##Report##Event, &AdsListener::On##Report }

const Hook kHooks[] = {
    HOOK(InterstitialReceived),
    HOOK(InterstitialReceiveFailed),
    HOOK(InterstitialDismissed),
    HOOK(InterstitialShowFailed),
    HOOK(RewardedVideoReceived),
    HOOK(RewardedVideoReceiveFailed),
    HOOK(RewardedVideoShowFailed),
    HOOK(RewardedVideoReceivedReward),
    HOOK(RewardedVideoFailedReceiveReward),
    HOOK(RewardedVideoDismissed),
    HOOK(BannerReceived),
    HOOK(BannerReceiveFailed),
};

#undef HOOK

}  // namespace

void AdsListener::Init() {
  const bool isModule = AdHelper::MediationSrc() == MediationSource::heyzap;
  for (const Hook& hook : kHooks) {
    if (isModule) {
      // The module's event is looked up by its name as text, so the compiler does not check it.
      ModuleManager::HookUpDelegate("Zanth.Ads.Internal.HeyzapAdsListener", hook.name, hook.handler,
                                    this);
    } else {
      hook.adapterEvent.Subscribe(this, hook.handler);
    }
  }
}

}  // namespace Zanth::Ads::Internal
