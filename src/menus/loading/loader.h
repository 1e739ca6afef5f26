#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"
#include "services/glue/ad_callback.h"

namespace engine {
class Text;
}

namespace Zanth::Other::Info {
class PrivacyPolicy;
}

namespace game {

class AgeTagWindowExample;

/// Brings the app up: the services, the menu under it, the first run's grant, the player's consent
/// and the entry interstitial. Then it removes itself. While it exists, the back key is its own.
class Loader : public engine::Component {
 public:
  static inline AdHook TryShowInterstitial;

  engine::Ref<engine::Text> Loading;
  /// A close control, if there is one. It is hidden for good.
  engine::Ref<engine::GameObject> Button;
  /// How long an entry interstitial may take to arrive, in seconds.
  float adLoadTimeout = 5;
  /// Gone if the policy was accepted in an earlier run.
  engine::Ref<Zanth::Other::Info::PrivacyPolicy> privacyPolicyPopup;
  engine::Ref<AgeTagWindowExample> AgeTagWindow;
  using Needs = engine::Needs<&Loader::Loading, &Loader::AgeTagWindow>;

  void Start() override { StartRoutine(&Loader::Begin); }
  void Update() override;

  /// The player cannot cut the start-up short.
  void CloseLoader() {}
  void CloseLoaderReally();
  void HideLoader();

 private:
  engine::Routine Begin();
  engine::Routine AnimateLabel();
  engine::Routine LoadMenu();
  engine::Routine AskForConsent();
  void AgeWindowClosed();

  static engine::Routine Close(engine::Ref<Loader> loader);
  engine::Routine AwaitInterstitial();
  void InterstitialClosed(bool watched);

  /// What the menu, unseen, wants the back key to do.
  engine::Action oldBackAction_;
  bool ageWindowClosed = false;
  bool adShowing_ = false;
};

class CloseLoader : public engine::Component, public IClickable {
 public:
  engine::Ref<Loader> loader;
  using Needs = engine::Needs<&CloseLoader::loader>;

  float Clicked() override {
    loader->CloseLoader();
    return 0;
  }
};

}  // namespace game
