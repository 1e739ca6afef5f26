/*
 * Connects the game to the offerwall service and turns the amounts it reports into gold. Setup
 * starts the connection, OnConnectSuccess creates the placement and requests its first content,
 * and ShowOfferwall opens that content once it is available. Callbacks go to the object registered
 * in OnEnable, and its Update drives event delivery. The instance and isConnected_ fields are
 * shared by all objects, while each object has its own placement.
 */
#include "services/offerwall/placement_offerwall.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "platform/system.h"
#include "services/params/parameter_manager.h"

namespace game {
namespace {

using platform::Offerwall;
using platform::OperatingSystem;
using platform::System;
using Zanth::ProjectPluginParameters::ParameterManager;

constexpr const char* placementName = "Offerwall";
constexpr const char* ENABLE_LOGGING_ANDROID = "enable_logging";
constexpr const char* ENABLE_LOGGING_IOS = "TJC_OPTION_ENABLE_LOGGING";

void CreditGold(int amount) {
  Global::CreditBalance(CurrencyEnum::GoldCoins, amount);
  UpperBarcontroller::UpdateUpperBarStats();
}

}  // namespace

void PlacementOfferwall::OnEnable() {
  engine::KeepAcrossScenes(Owner());
  // The claim has to come before the IsFirst test, or the first object would not register itself.
  if (!instance) instance = this;
  if (IsFirst()) Offerwall::SetListener(this);
}

void PlacementOfferwall::OnDisable() {
  // The instance field stays set, so the same object becomes the listener again when it is
  // re-enabled.
  if (IsFirst()) Offerwall::SetListener(nullptr);
}

void PlacementOfferwall::Update() {
  if (IsFirst()) Offerwall::DeliverEvents(engine::time::RealDelta());
}

void PlacementOfferwall::Setup() {
  const OperatingSystem system = System::PresentsAs();
  // After a successful connection, further calls end here.
  if (isConnected_ || system == OperatingSystem::Other || System::IsEditor()) return;

  const std::string appID = ParameterManager::Instance().GetText("offerwall_sdk_key");
  const bool isIos = system == OperatingSystem::Ios;
  Offerwall::Connect(appID, {{isIos ? ENABLE_LOGGING_IOS : ENABLE_LOGGING_ANDROID, false}});
}

void PlacementOfferwall::ShowOfferwall() {
  // The optional is empty until OnConnectSuccess, so it is tested before it is used.
  if (offerwallPlacement_ && offerwallPlacement_->IsContentAvailable()) {
    offerwallPlacement_->ShowContent();
  }
}

void PlacementOfferwall::OnConnectSuccess() {
  offerwallPlacement_ = platform::OfferwallPlacement::CreatePlacement(placementName);
  offerwallPlacement_->RequestContent();
  isConnected_ = true;
}

void PlacementOfferwall::OnEarnedCurrency(const std::string& /*currencyName*/, int amount) {
  CreditGold(amount);
  // A mission has popups too, but one would cover the controls while the fight goes on.
  const auto popups = PopupController::instance;
  if (popups && popups->menuController) {
    popups->ShowInfoPopup(fmt::format("You've just erned {} Gold.", amount));
  }
}

void PlacementOfferwall::OnAwardCurrencyResponse(const std::string& /*currencyName*/, int balance) {
  CreditGold(balance);
  Offerwall::ShowDefaultEarnedCurrencyAlert();
}

}  // namespace game
