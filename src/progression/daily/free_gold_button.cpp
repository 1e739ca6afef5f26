/*
 * Checks for a connection, then shows the note and opens the offerwall from the note's callback,
 * provided that an offerwall exists by then.
 */
#include "progression/daily/free_gold_button.h"

#include "menus/popups/popup_controller.h"
#include "services/offerwall/placement_offerwall.h"

namespace game {

float FreeGoldButton::Clicked() {
  if (!PopupController::RequireConnection()) return 0;
  PopupController::instance->ShowInfoPopup(
      "To get your Gold rewards \nplease restart game after \nyou complete action.", [] {
        if (PlacementOfferwall::instance) PlacementOfferwall::instance->ShowOfferwall();
      });
  return 0;
}

}  // namespace game
