#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// The client of our stand-in advertising network. Call it on the main thread; it calls back on a
/// thread of its own. It sends nothing anywhere: see AdNetwork for where its ads come from.
namespace platform::ads {

class MobileAds {
 public:
  /// Without an application id, every load fails.
  static void Initialize(const std::string& appId);
};

struct AdRequest {
  std::vector<std::string> testDevices;
  std::map<std::string, std::string> extras;
  std::optional<bool> childDirected;

  class Builder;
};

class AdRequest::Builder {
 public:
  Builder& AddTestDevice(std::string device) {
    request_.testDevices.push_back(std::move(device));
    return *this;
  }
  Builder& AddExtra(std::string key, std::string value) {
    request_.extras.insert_or_assign(std::move(key), std::move(value));
    return *this;
  }
  Builder& TagForChildDirectedTreatment(std::optional<bool> childDirected) {
    request_.childDirected = childDirected;
    return *this;
  }
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

/// Any of them may be left empty.
struct AdListener {
  std::function<void()> OnAdLoaded;
  std::function<void(const std::optional<std::string>& message)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
  std::function<void()> OnAdRewarded;
};

/// A place for one ad at a time. Make it with std::make_shared.
class Placement : public std::enable_shared_from_this<Placement> {
 public:
  virtual ~Placement() = default;

  /// Once this returns, the previous listener is not running and is not called again.
  void Listen(AdListener listener);

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  /// Uses the loaded ad up. Does nothing without one, or while another ad is on the screen.
  virtual void Show();
  void Destroy();

 protected:
  Placement(std::string adUnitId, bool rewards)
      : adUnitId_(std::move(adUnitId)), rewards_(rewards) {}

  std::string adUnitId_;

 private:
  friend class AdNetwork;

  /// Queues a callback for the client's thread.
  void Tell(std::function<void()> AdListener::*callback, double delay = 0);
  void Deliver(std::function<void(Placement&)> news, double delay);

  const bool rewards_;
  std::atomic<bool> loaded_ = false;
  std::mutex listenerMutex_;
  AdListener listener_;
};

class InterstitialAd : public Placement {
 public:
  explicit InterstitialAd(std::string adUnitId) : Placement(std::move(adUnitId), false) {}
};

class RewardBasedVideoAd : public Placement {
 public:
  /// The app has only the one.
  static std::shared_ptr<RewardBasedVideoAd> Instance();

  void LoadAd(const AdRequest& request, std::string adUnitId);

 private:
  RewardBasedVideoAd() : Placement("", true) {}
};

/// In pixels.
struct AdSize {
  int width = 0;
  int height = 0;
};

/// It loads like any other placement, but the stand-in has no banner to draw.
class BannerView : public Placement {
 public:
  const AdSize size;
  const int position;

  BannerView(std::string adUnitId, AdSize size, int position)
      : Placement(std::move(adUnitId), false), size(size), position(position) {}

  void Show() override { shown_ = true; }
  void Hide() { shown_ = false; }
  bool IsShown() const { return shown_; }

 private:
  bool shown_ = true;
};

}  // namespace platform::ads
