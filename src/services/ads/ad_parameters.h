#pragma once

#include <functional>
#include <string>

namespace Zanth::Ads {

/// What the app tells the ad library as it starts it.
struct AdParameters {
  /// The ones in force.
  static AdParameters current;

  std::string appId;
  std::string entryInterstitialAdUnitId;
  std::string ingameInterstitialAdUnitId;
  std::string rewardedVideoAdUnitId;
  std::string phoneBannerAdUnitId;
  std::string tabletBannerAdUnitId;
  bool logsEnabled = false;
  bool debugAdsEnabled = false;
  /// The first requests wait for StartDelayedRequests.
  bool delayInitialRequests = false;
  /// The configuration's download waits for SetConfigUrl.
  bool waitForConfigUrl = false;
  std::string ageTagConfigUrl;
  /// "E", "E10+", "T", "M17+" or "AO".
  std::string applicationContentRating;
  std::function<bool()> isConnected;
};

inline AdParameters AdParameters::current;

}  // namespace Zanth::Ads
