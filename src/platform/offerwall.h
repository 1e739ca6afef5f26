#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

// Our stand-in for an offerwall service's client. It sends nothing anywhere and has one built-in
// offer, whose gold it reports once for each save. Main thread only.
namespace platform {

/// Something that a page asks the app to do.
class OfferwallActionRequest {
 public:
  void Completed() { isCompleted_ = true; }
  bool IsCompleted() const { return isCompleted_; }

 private:
  bool isCompleted_ = false;
};

class IOfferwallListener {
 public:
  virtual void OnConnectSuccess() = 0;
  virtual void OnContentDismissed() = 0;
  virtual void OnPurchaseRequest(OfferwallActionRequest& request) = 0;
  virtual void OnRewardRequest(OfferwallActionRequest& request) = 0;
  virtual void OnEarnedCurrency(const std::string& currencyName, int amount) = 0;
  virtual void OnAwardCurrencyResponse(const std::string& currencyName, int balance) = 0;

 protected:
  virtual ~IOfferwallListener() = default;
};

/// A place in the app where the page of offers can show. Each showing uses its content up.
class OfferwallPlacement {
 public:
  static OfferwallPlacement CreatePlacement(std::string name) {
    return OfferwallPlacement(std::move(name));
  }

  const std::string& GetName() const { return name_; }
  void RequestContent() const;
  bool IsContentAvailable() const;
  void ShowContent() const;

 private:
  explicit OfferwallPlacement(std::string name) : name_(std::move(name)) {}

  std::string name_;
};

class Offerwall {
 public:
  using ConnectFlags = std::map<std::string, bool>;

  static constexpr int kOfferGold = 25;

  /// Null for none. Events wait until there is one.
  static void SetListener(IOfferwallListener* listener);
  /// Offline, or without a key, the connection is never made.
  static void Connect(std::string_view sdkKey, const ConnectFlags& flags);
  /// Tells the listener what has come due. Call it once a frame.
  static void DeliverEvents(float realSeconds);
  /// The stand-in has no alert of its own.
  static void ShowDefaultEarnedCurrencyAlert() {}

  /// For whoever draws the page.
  static bool IsShowing();
  static bool IsOfferOpen();
  /// Its gold is reported a moment after the page has closed, or else at the next connection.
  static void CompleteOffer();
  static void Dismiss();
};

}  // namespace platform
