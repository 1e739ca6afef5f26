/*
 * Passes the reports of an ad source on to a second set of static events, those of
 * SourceEvents<AdsListener>. Subscribers there need not know which source is in use. Init hooks up
 * the handlers, and a source may also call them directly, as MockAdSetter does.
 */
#pragma once

#include "engine/scene/component.h"
#include "services/ads/sources/source_events.h"

namespace Zanth::Ads::Internal {

/// The one relay through which any ad source reports to the ad manager.
class AdsListener : public engine::Component, public SourceEvents<AdsListener> {
 public:
  static constexpr std::string_view TAG = "[AdsListener] ";

  /// Hooks the handlers to the source that AdHelper::MediationSrc names.
  void Init();

  void OnInterstitialReceived() { onInterstitialReceivedEvent.Fire(); }
  void OnInterstitialReceiveFailed() { onInterstitialReceiveFailedEvent.Fire(); }
  void OnInterstitialDismissed() { onInterstitialDismissedEvent.Fire(); }
  void OnInterstitialShowFailed() { onInterstitialShowFailedEvent.Fire(); }
  void OnRewardedVideoReceived() { onRewardedVideoReceivedEvent.Fire(); }
  void OnRewardedVideoReceiveFailed() { onRewardedVideoReceiveFailedEvent.Fire(); }
  void OnRewardedVideoShowFailed() { onRewardedVideoShowFailedEvent.Fire(); }
  // One of the two reward reports comes before the dismissal, so a subscriber can settle the
  // reward first. ReportRewardedVideoEnd keeps the same order when it fires these events without
  // the handlers.
  void OnRewardedVideoReceivedReward() { onRewardedVideoReceivedRewardEvent.Fire(); }
  void OnRewardedVideoFailedReceiveReward() { onRewardedVideoFailedReceiveRewardEvent.Fire(); }
  void OnRewardedVideoDismissed() { onRewardedVideoDismissedEvent.Fire(); }
  void OnBannerReceived() { onBannerReceivedEvent.Fire(); }
  void OnBannerReceiveFailed() { onBannerReceiveFailedEvent.Fire(); }

  static void TryLaunchAction(const engine::Action& action) {
    if (action) action();
  }
};

}  // namespace Zanth::Ads::Internal
