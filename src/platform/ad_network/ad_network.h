#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ad_network/ad_client.h"

namespace platform::ads {

/// The ad that covers the screen.
struct Showing {
  std::string adUnitId;
  /// How many were shown before it in this run.
  int number = 0;
  /// Only for a rewarded ad: how long it has still to be watched.
  std::optional<double> secondsToReward;
};

/// What a test may have the network do wrong.
struct Misbehaviour {
  bool failsLoads = false;
  bool stallsLoads = false;
  /// Reports the close of a rewarded ad first, and its reward a few frames later.
  bool rewardsAfterClosing = false;
};

struct SentRequest {
  std::string adUnitId;
  AdRequest request;
};

/// The far side of the stand-in client. It fills every request with one of the game's own house
/// cards, which the game draws. Main thread only.
class AdNetwork {
 public:
  static constexpr double kSecondsToEarn = 5;

  static inline Misbehaviour misbehaviour;

  /// Moves the network's clock, and hands the callbacks that are due to the client's thread. The
  /// host calls it after every frame.
  static void Advance(double seconds);
  /// Returns once that thread has run all that it was handed, for runs that must repeat exactly.
  static void AwaitCallbacks();

  static const std::optional<Showing>& OnScreen();
  /// The player closes the ad. A rewarded one pays if it was watched for long enough.
  static void Close();

  /// The latest requests, oldest first.
  static const std::vector<SentRequest>& Requests();
};

}  // namespace platform::ads
