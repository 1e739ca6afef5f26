#pragma once

#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "platform/offerwall.h"

namespace game {

/// Connects to the offerwall, keeps its page ready, and credits the gold that is earned there. It
/// outlives scenes. Of several, only the first listens to the service.
class PlacementOfferwall : public engine::Component, public platform::IOfferwallListener {
 public:
  static inline engine::Ref<PlacementOfferwall> instance;

  void Setup();
  /// Does nothing until the page is ready.
  void ShowOfferwall();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnConnectSuccess() override;
  void OnContentDismissed() override { offerwallPlacement_->RequestContent(); }
  void OnPurchaseRequest(platform::OfferwallActionRequest& request) override {
    request.Completed();
  }
  void OnRewardRequest(platform::OfferwallActionRequest& request) override { request.Completed(); }
  /// Every currency counts as gold.
  void OnEarnedCurrency(const std::string& currencyName, int amount) override;
  void OnAwardCurrencyResponse(const std::string& currencyName, int balance) override;

 private:
  bool IsFirst() const { return instance.Get() == this; }

  static inline bool isConnected_ = false;
  std::optional<platform::OfferwallPlacement> offerwallPlacement_;
};

}  // namespace game
