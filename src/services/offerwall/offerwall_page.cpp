/*
 * Polls the offerwall client each frame, opens the page when content shows, and tells the client
 * when the player takes the offer or leaves.
 */
#include "services/offerwall/offerwall_page.h"

#include "foundation/global.h"
#include "platform/offerwall.h"

namespace game {

using platform::Offerwall;

void OfferwallPage::Update() {
  if (!Offerwall::IsShowing()) return;
  OpenOffer->SetActive(Offerwall::IsOfferOpen());
  TakenOffer->SetActive(!Offerwall::IsOfferOpen());
  // Past this point runs once per opening, so the back action is not set anew each frame.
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

}  // namespace game
