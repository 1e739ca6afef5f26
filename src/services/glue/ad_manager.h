#pragma once

#include "engine/scene/scene.h"

namespace game {

/// Decides when the game shows an advertisement. It has no source of them yet.
class AdManager : public engine::Component {
 public:
  static inline engine::Event<> InterstitialDismissedEvent;

  bool initialized = false;

  static engine::Ref<AdManager> Instance() { return engine::Find<AdManager>(); }

  void IncreaseGameplayCounter() {}
  bool CanShowInGameInterstitial() const { return false; }
};

}  // namespace game
