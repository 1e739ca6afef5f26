/*
 * Runs the start-up as a chain of routines: preferences, session count, ad manager, menu scene,
 * consent, entry interstitial. Begin ends once AskForConsent has shown the window or popup that is
 * due, or found none. Whichever way consent ends, it leads to CloseLoaderReally, which starts
 * Close on the ad manager. Close works through a Ref that it tests once an ad may have removed the
 * loader. Meanwhile the menu's back action is held in oldBackAction_ and is put back just before
 * the interstitial.
 */
#include "menus/loading/loader.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "foundation/device.h"
#include "foundation/distributed_prefs.h"
#include "foundation/global.h"
#include "menus/bank/bank_items_controller.h"
#include "menus/menu_controller.h"
#include "menus/upper_barcontroller.h"
#include "platform/system.h"
#include "services/ads/age/age_tag_manager.h"
#include "services/glue/ad_manager.h"
#include "services/glue/loading_ad_hack.h"
#include "services/glue/standart_app_rater.h"
#include "services/info/age_tag_window_example.h"
#include "services/info/privacy_policy.h"
#include "services/offerwall/placement_offerwall.h"
#include "services/rater/session_info.h"

namespace game {
namespace {

using Zanth::Ads::AgeTagManager;
using Zanth::Other::Info::PrivacyPolicy;

constexpr float kSettleSeconds = 0.5f;
constexpr float kSecondsPerDot = 0.5f;
constexpr int kMostDots = 3;
constexpr float kRequestsHeadStart = 0.3f;
constexpr float kAfterBirthDate = 0.1f;
/// The menu opens its popups, and sets its back action, within these.
constexpr int kMenuStartFrames = 2;

engine::Routine OpenPreferences() {
  DistributedPrefs::Init();
  if (!DistributedPrefs::CanAsk()) co_return;
  // Shared with the callback, so the flag stays valid for whichever of the two lasts longer.
  const auto answered = std::make_shared<bool>(false);
  DistributedPrefs::AskForPermission([answered] { *answered = true; });
  while (!*answered) co_await engine::NextFrame();
}

bool IsBirthDateDue() {
  // An accepted policy suppresses the birth date question even when the age is still unknown.
  return AgeTagManager::currentConfig.SystemEnabled &&
         AgeTagManager::GetAge() == AgeTagManager::kUnknownAge && !PrivacyPolicy::CheckPrefs();
}

}  // namespace

void Loader::Update() {
  if (engine::input::BackPressed() && MenuController::BackButtonActive) Global::RunBackAction();
}

engine::Routine Loader::Begin() {
  co_await engine::NextFrame();
  // Finished before the session counter below is read and raised.
  co_await OpenPreferences();
  co_await engine::Seconds(kSettleSeconds);

  StandartAppRaterNew::Instance()->Init();
  Global::SetSesionCounter(Global::SesionCounter() + 1);
  // Copied after the increment, so the rater sees the number of the current session.
  Zanth::Rater::Example::SessionInfo::Session = Global::SesionCounter();

  // Must come before LoadMenu, since this routine and the label go on after the scene changes.
  engine::KeepAcrossScenes(Owner());
  StartRoutine(&Loader::AnimateLabel);
  platform::System::KeepScreenAwake();
  MenuController::RunFromLoader = true;
  if (Button) Button->SetActive(false);
  Loading->Owner()->SetActive(true);

  const auto ads = AdManager::Instance();
  // The wait that follows has no time limit. IsBirthDateDue later reads the age configuration that
  // it waits for.
  ads->Init();
  while (!ads->IsAgeTagManagerReady() || !AgeTagManager::isConfigSet) co_await engine::NextFrame();
  LoadingAdHack::Initialize();
  engine::Graphics::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  co_await LoadMenu();
  co_await AskForConsent();
}

engine::Routine Loader::AnimateLabel() {
  // The count runs 0, 1, 2, 3 and back to 0, a cycle of two seconds.
  for (int dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
    Loading->text = "Loading" + std::string(dots, '.');
    co_await engine::Seconds(kSecondsPerDot);
  }
}

engine::Routine Loader::LoadMenu() {
  const auto load = engine::LoadSceneInBackground("Menu3.0");
  while (!load->isDone) co_await engine::NextFrame();
  AdManager::Instance()->MarkSceneLoaded();
  // Looked up only after the load, when the menu's objects can exist; a menu without a bank is
  // allowed.
  if (BankItemsController::instance) BankItemsController::instance->Init();
  Global::Init();
  UpperBarcontroller::UpdateUpperBarStats();
  engine::Graphics::WarmUpShaders();
}

engine::Routine Loader::AskForConsent() {
  // Settled before the menu's first frames, so nothing that they do can change the answer.
  const bool asksBirthDate = IsBirthDateDue();
  for (int frame = 0; frame < kMenuStartFrames; ++frame) co_await engine::NextFrame();
  // Done after those frames, because a menu that set its action later would overwrite the
  // loader's.
  oldBackAction_ = std::exchange(Global::BackAction, {});

  if (asksBirthDate) {
    // Subscribed before the window is shown, so that its closing cannot be missed.
    AgeTagWindowExample::WindowClosed.Subscribe(this, &Loader::AgeWindowClosed);
    AgeTagWindow->Show();
    while (!ageWindowClosed) co_await engine::NextFrame();
    co_await engine::Seconds(kAfterBirthDate);
  } else if (privacyPolicyPopup) {
    // Only the policy popup gives the back key something to do; the age window leaves the action
    // empty.
    Global::BackAction = privacyPolicyPopup->WhileAlive(&PrivacyPolicy::Close);
    PrivacyPolicy::onClosed.Subscribe(this, [this](bool) { CloseLoaderReally(); });
    privacyPolicyPopup->ShowPopup();
  } else {
    CloseLoaderReally();
  }
}

void Loader::AgeWindowClosed() {
  ageWindowClosed = true;
  // Closing the age window also records the policy as accepted, so the popup is no longer needed
  // and goes.
  PrivacyPolicy::SetPrefs();
  if (privacyPolicyPopup) engine::Destroy(privacyPolicyPopup->Owner());
  CloseLoaderReally();
}

// The routine is the ad manager's, because its last step comes after the loader has gone.
void Loader::CloseLoaderReally() { AdManager::Instance()->StartRoutine(Close(this)); }

// Static, with the loader passed as a Ref, so that the routine can outlive it and still test
// whether it is there.
engine::Routine Loader::Close(engine::Ref<Loader> loader) {
  const auto ads = AdManager::Instance();
  ads->StartDelayedRequests();
  co_await engine::Seconds(kRequestsHeadStart);
  // Where no policy applies the library never finishes, and that must not keep the player out.
  while (ads->HasPolicy() && !ads->IsInitFinished()) co_await engine::NextFrame();
  co_await loader->AwaitInterstitial();

  if (PlacementOfferwall::instance) PlacementOfferwall::instance->Setup();
  // Restored before the loader can be destroyed, while its copy is still at hand.
  Global::BackAction = loader->oldBackAction_;
  if (ads->CanShowEntryInterstitial()) {
    // Without a subscriber no callback would come, so the flag stays false and the wait is
    // skipped. It is set before Fire, in case the answer arrives during the call.
    loader->adShowing_ = TryShowInterstitial.HasSubscribers();
    TryShowInterstitial.Fire([loader](bool watched) {
      if (loader) loader->InterstitialClosed(watched);
    });
    while (loader && loader->adShowing_) co_await engine::NextFrame();
  }
  // InterstitialClosed may have hidden it already.
  if (loader) loader->HideLoader();
  AdManager::CloseLoader();
}

engine::Routine Loader::AwaitInterstitial() {
  if (!Device::IsConnected() || Global::NoAds()) co_return;
  // Counts down by frame time and ends early when an ad is ready. Running out is no error: Close
  // goes on and asks whether one can be shown.
  for (float left = adLoadTimeout; left > 0 && !AdManager::Instance()->IsInterstitialReady();) {
    left -= engine::time::Delta();
    co_await engine::NextFrame();
  }
}

void Loader::InterstitialClosed(bool /*watched*/) {
  HideLoader();
  adShowing_ = false;
}

void Loader::HideLoader() {
  engine::Destroy(Owner());
  Owner()->SetActive(false);
}

}  // namespace game
