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
    PressButtons(touch);
    HoldTrigger(touch);
  }
}

void PlayerController::PressButtons(const Touch& touch) {
  const auto presses = [&](const TouchZone& zone, const engine::Component& button) {
    return zone.IsPressedBy(touch, *button.Owner(), *cameragui);
  };
  if (presses(kReloadZone, *ReloadGO)) ReloadGO->Clicked();
  if (presses(kConsumableZone, *GrenadeGO)) GrenadeGO->Clicked1();
  if (presses(kConsumableZone, *MedkitGO)) MedkitGO->Clicked1();
  if (presses(kBuyAmmoZone, *BuyAmmoGO)) BuyAmmoGO->BuyAmmoAction();
}

void PlayerController::HoldTrigger(const Touch& touch) {
  if (!kFireZone.Holds(touch, *ShootSpritePosition, *cameragui)) return;
  triggerFinger_ = touch.id;
  shooting_ = touch.phase != TouchPhase::Ended && engine::time::Scale() != 0;
}

}  // namespace game
