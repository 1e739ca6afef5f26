// The fingers on the HUD's fighting controls.

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "mission/consumables/grenade_button.h"
#include "mission/consumables/medkit_button.h"
#include "mission/guns/gun_buttons.h"
#include "mission/input/touch_zone.h"
#include "mission/player/player_controller.h"

namespace game {

using engine::input::Touch;
using engine::input::TouchPhase;

void PlayerController::ReadTouches() {
  const auto touches = engine::input::Touches();
  // The trigger finger may have been lifted while the player was hidden or locked out.
  if (std::ranges::find(touches, triggerFinger_, &Touch::id) == touches.end()) shooting_ = false;
  for (const Touch& touch : touches) {
    // Must come first for each finger: the two calls after it read the offsets that this one
    // writes, and the next finger overwrites them.
    MeasureFrom(touch);
    PressButtons(touch);
    HoldTrigger(touch);
  }
}

void PlayerController::MeasureFrom(const Touch& touch) {
  const auto measure = [&](const engine::GameObject& control, float& x, float& y) {
    TouchZone::Measure(touch, control, *cameragui, x, y);
  };
  measure(*GrenadeGO->Owner(), posforgrenadex, posforgrenadey);
  measure(*MedkitGO->Owner(), posformedkitx, posformedkity);
  measure(*ReloadGO->Owner(), posforreloadx, posforreloady);
  measure(*ShootSpritePosition, posforShotx, posforShoty);
  measure(*BuyAmmoGO->Owner(), posforBuyAmmox, posforBuyAmmoy);
}

// The zones are tested one by one, so a finger that comes down where two overlap presses both.
// Only the frame of the touch's beginning counts, so holding does not repeat a press.
void PlayerController::PressButtons(const Touch& touch) {
  const auto presses = [&](const TouchZone& zone, float x, float y,
                           const engine::Component& button) {
    return zone.IsPressedBy(touch, {x, y}, *button.Owner(), *cameragui);
  };
  if (presses(kReloadZone, posforreloadx, posforreloady, *ReloadGO)) ReloadGO->Clicked();
  if (presses(kConsumableZone, posforgrenadex, posforgrenadey, *GrenadeGO)) GrenadeGO->Clicked1();
  if (presses(kConsumableZone, posformedkitx, posformedkity, *MedkitGO)) MedkitGO->Clicked1();
  if (presses(kBuyAmmoZone, posforBuyAmmox, posforBuyAmmoy, *BuyAmmoGO)) BuyAmmoGO->BuyAmmoAction();
}

void PlayerController::HoldTrigger(const Touch& touch) {
  // Leaving here changes nothing, which is why a finger that slides out of the zone goes on
  // firing. ReadTouches stops it once its id is gone from the list.
  if (!kFireZone.Holds(touch, {posforShotx, posforShoty}, *ShootSpritePosition, *cameragui)) return;
  // The latest finger in the zone takes over the trigger from an earlier one.
  triggerFinger_ = touch.id;
  // Lifting inside the zone stops the fire in that same frame, and so does stopped time.
  shooting_ = touch.phase != TouchPhase::Ended && engine::time::Scale() != 0;
}

}  // namespace game
