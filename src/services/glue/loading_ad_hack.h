#pragma once

#include "engine/scene/game_object.h"
#include "services/glue/ad_callback.h"

namespace game {

/// The overlay that covers the way from a finished mission back to the menu, and under which the
/// in-game interstitial is shown when one is due.
class LoadingAdHack : public engine::Component {
 public:
  static constexpr const char* kTemplate = "LoadingAdHack";

  static inline engine::Ref<LoadingAdHack> instance;
  static inline AdHook TryShowInterstitial;

  /// Makes the overlay, hidden, for the rest of the run.
  static void Initialize();
  static engine::Ref<engine::GameObject> overlay();
  /// An interstitial may show, and neither a level's reward nor the rating prompt comes first.
  static bool IsAdDue();
  /// Also starts the way to the menu.
  static void ShowOverlay();
  static void HideOverlay();

 private:
  static inline engine::Ref<engine::GameObject> _overlay;

  void TryAd();
  engine::Routine NavToMenuC();
  void InterstitialClosed(bool watched);
  void ContinueLoading();
  void ContinueLoadingv2();

  bool showingAd_ = false;
};

}  // namespace game
