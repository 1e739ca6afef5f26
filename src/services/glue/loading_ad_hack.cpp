/*
 * Covers the return to the menu with a persistent overlay while the scene loads and an ad may
 * show. ShowOverlay starts a routine that waits for the load, then for the ad's answer if one is
 * due. After that the rating prompt gets its chance, and the back action is cleared last.
 */
#include "services/glue/loading_ad_hack.h"

#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "services/glue/ad_manager.h"
#include "services/glue/standart_app_rater.h"

namespace game {

void LoadingAdHack::Initialize() {
  engine::Build([] {
    const auto copy = engine::Instantiate(engine::FindTemplate(kTemplate));
    copy->SetActive(false);
    engine::KeepAcrossScenes(copy);
    _overlay = copy;
    instance = copy->Get<LoadingAdHack>();
  });
}

engine::Ref<engine::GameObject> LoadingAdHack::overlay() {
  // Makes the overlay on demand, so callers need not run Initialize first.
  if (!_overlay) Initialize();
  return _overlay;
}

bool LoadingAdHack::IsAdDue() {
  const bool menuHasNews =
      Global::LvlShowPopup() < Global::Lvl() ||
      StandartAppRaterNew::Instance()->CanShow(StandartAppRaterNew::kAfterMission);
  // The instance is empty once the app is quitting, hence the check before use.
  const auto ads = AdManager::Instance();
  return !menuHasNews && ads && ads->CanShowInGameInterstitial();
}

void LoadingAdHack::ShowOverlay() {
  // A second call while the overlay is up must not start a second load.
  if (overlay()->IsActive()) return;
  overlay()->SetActive(true);
  instance->TryAd();
}

void LoadingAdHack::HideOverlay() {
  if (instance) overlay()->SetActive(false);
}

// The routine is the ad manager's, because hiding the overlay would end one of the overlay's own.
void LoadingAdHack::TryAd() { AdManager::Instance()->StartRoutine(NavToMenuC()); }

engine::Routine LoadingAdHack::NavToMenuC() {
  const auto load = engine::LoadSceneInBackground("Menu3.0");
  while (!load->isDone) co_await engine::NextFrame();

  if (IsAdDue()) {
    // Set before firing, because the answer may come during Fire; set afterwards, it would undo
    // that answer and the wait would never end. Without subscribers it is false and there is no
    // wait.
    showingAd_ = TryShowInterstitial.HasSubscribers();
    TryShowInterstitial.Fire(WhileAlive([this](bool watched) { InterstitialClosed(watched); }));
    while (showingAd_) co_await engine::NextFrame();
  }
  ContinueLoading();
}

// Whether the ad was watched or refused makes no difference: either answer releases the routine.
void LoadingAdHack::InterstitialClosed(bool /*watched*/) {
  HideOverlay();
  showingAd_ = false;
}

void LoadingAdHack::ContinueLoading() {
  HideOverlay();
  // When the prompt does show, the last step waits for its close event.
  if (!StandartAppRaterNew::Instance()->Show(StandartAppRaterNew::kAfterMission)) {
    return ContinueLoadingv2();
  }
  StandartAppRaterNew::OnCloseApprater.Subscribe(this, &LoadingAdHack::ContinueLoadingv2);
}

void LoadingAdHack::ContinueLoadingv2() {
  HideOverlay();
  Global::BackAction = nullptr;
}

}  // namespace game
