#pragma once

#include "services/common/multicast.h"

namespace Zanth::Ads::Internal {

/// All that an ad source can report. Each class `Reporter` has a set of its own.
template <class Reporter>
struct SourceEvents {
  static inline Multicast<> onInterstitialReceivedEvent;
  static inline Multicast<> onInterstitialReceiveFailedEvent;
  static inline Multicast<> onInterstitialDismissedEvent;
  static inline Multicast<> onInterstitialShownEvent;
  static inline Multicast<> onInterstitialShowFailedEvent;
  static inline Multicast<> onInterstitialClickedEvent;

  static inline Multicast<> onRewardedVideoReceivedEvent;
  static inline Multicast<> onRewardedVideoReceiveFailedEvent;
  static inline Multicast<> onRewardedVideoShownEvent;
  static inline Multicast<> onRewardedVideoShowFailedEvent;
  static inline Multicast<> onRewardedVideoReceivedRewardEvent;
  static inline Multicast<> onRewardedVideoFailedReceiveRewardEvent;
  static inline Multicast<> onRewardedVideoDismissedEvent;
  static inline Multicast<> onRewardedVideoLeavingApplicationEvent;
  static inline Multicast<> onRewardedVideoClickedEvent;

  static inline Multicast<> onBannerReceivedEvent;
  static inline Multicast<> onBannerHideEvent;
  static inline Multicast<> onBannerReceiveFailedEvent;
  static inline Multicast<> onBannerClickedEvent;

  /// The end of a rewarded video is always these two reports, in this order.
  static void ReportRewardedVideoEnd(bool rewardEarned) {
    (rewardEarned ? onRewardedVideoReceivedRewardEvent : onRewardedVideoFailedReceiveRewardEvent)
        .Fire();
    onRewardedVideoDismissedEvent.Fire();
  }
};

}  // namespace Zanth::Ads::Internal
