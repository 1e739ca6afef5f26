#include "services/offerwall/offerwall_page.h"

#include "foundation/device.h"
#include "foundation/global.h"
#include "menus/popups/popup_controller.h"
#include "services/offerwall/placement_offerwall.h"

namespace game {

using platform::Offerwall;

void OfferwallPage::Update() {
  if (!Offerwall::IsShowing()) return;
  OpenOffer->SetActive(Offerwall::IsOfferOpen());
  TakenOffer->SetActive(!Offerwall::IsOfferOpen());
  if (Page->IsActive()) return;
  Page->SetActive(true);
  Global::BackAction = WhileAlive(&OfferwallPage::Close);
}

void OfferwallPage::OnDestroy() { Offerwall::Dismiss(); }

void OfferwallPage::TakeOffer() { Offerwall::CompleteOffer(); }

void OfferwallPage::Close() {
  Page->SetActive(false);
  Global::BackAction = nullptr;
  Offerwall::Dismiss();
}

float FreeGoldButton::Clicked() {
  const auto popups = PopupController::instance;
  if (Device::IsConnected()) {
    popups->ShowInfoPopup(
        "To get your Gold rewards \nplease restart game after \nyou complete action.", [] {
          if (PlacementOfferwall::instance) PlacementOfferwall::instance->ShowOfferwall();
        });
  } else {
    popups->ShowInfoPopup("No internet connection.");
  }
  return 0;
}

}  // namespace game
