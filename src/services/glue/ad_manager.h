#pragma once

#include "services/ads/manager/ad_manager_base.h"
#include "services/glue/ad_callback.h"

namespace game {

/// The game's side of the ad library: its parameters, the player's no-ads flag, and the three ads
/// that the screens ask for through their hooks.
class AdManager : public Zanth::Ads::AdManagerBase<AdManager> {
 public:
  static constexpr const char* ShowTriggerName = "trigger_ingame";
  static constexpr const char* CounterGameplayTriggerName = "counter_gameplay";

  bool initialized = false;
  bool logsEnabled = false;
  bool debugAdsEnabled = false;

  /// From now on, interstitials are the in-game ones.
  static void CloseLoader() { Instance()->MarkLoaderFinished(); }

  using AdManagerCore::CanShowInGameInterstitial;
  using AdManagerCore::Init;

  void Init() override;
  bool AdsEnabled() const override;
  void IncreaseGameplayCounter() { IncrementCountersForTrigger(CounterGameplayTriggerName, 1); }
  bool CanShowInGameInterstitial() const { return CanShowInGameInterstitial(ShowTriggerName); }

  /// Only the latest callback is kept. A video that is closed early never calls its own.
  void RewardedVideo(AdCallback callback);
  void EntryInterstitial(AdCallback callback);
  void InterstitialVideo(AdCallback callback);

 private:
  int BundleVersionCode() const override;
  void OnDestroyInternal() override;

  void AddListeners();
  void RemoveListeners();
  /// Makes `callback` wait for `completion` if the gate is open, and returns whether it is.
  bool Prepare(const std::function<bool()>& gate, Zanth::Multicast<>& completion,
               AdCallback callback);
  void Wrapper();

  AdCallback CallBack_;
};

}  // namespace game
