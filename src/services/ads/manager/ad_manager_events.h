/*
 * Declares the channels through which the ad manager reports on banners, interstitials, rewarded
 * videos and the network. They are static, so there is one set for the whole program, and an app
 * can reach them without holding a manager. AdManagerCore inherits them, which makes them
 * available under the manager's own name too.
 */
#pragma once

#include "services/common/multicast.h"

namespace Zanth::Ads {

/// What the ad manager tells the app. By then it has already asked for the next ad.
struct AdManagerEvents {
  static inline Multicast<> BannerReceivedEvent;
  static inline Multicast<> BannerReceiveFailedEvent;
  static inline Multicast<> BannerClickedEvent;
  static inline Multicast<> BannerExpandedEvent;
  static inline Multicast<> BannerCollapsedEvent;

  static inline Multicast<> InterstitialReceivedEvent;
  static inline Multicast<> InterstitialReceiveFailedEvent;
  static inline Multicast<> InterstitialShownEvent;
  static inline Multicast<> InterstitialClickedEvent;
  static inline Multicast<> InterstitialDismissedEvent;
  static inline Multicast<> InterstitialShowFailedEvent;

  static inline Multicast<> RewardedVideoReceivedEvent;
  static inline Multicast<> RewardedVideoReceiveFailedEvent;
  static inline Multicast<> RewardedVideoShownEvent;
  static inline Multicast<> RewardedVideoFailedToPlayEvent;
  static inline Multicast<> RewardedVideoReceivedRewardEvent;
  static inline Multicast<> RewardedVideoReceiveRewardFailedEvent;
  static inline Multicast<> RewardedVideoDismissedEvent;
  static inline Multicast<> RewardedVideoLeavingAppEvent;
  static inline Multicast<> RewardedVideoClickedEvent;

  // Unlike the others, this one carries a bool, so its listeners have to accept an argument.
  static inline Multicast<bool> NetworkStateChangedEvent;
};

}  // namespace Zanth::Ads
