/*
 * Tests fingers against rectangles centred on controls: Measure gives the signed pixel offset, the
 * caller hands it back to Holds, and IsPressedBy narrows Holds to a touch that has just begun.
 */
#include "mission/input/touch_zone.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "mission/input/tap_shield.h"

namespace game {

void TouchZone::Measure(const engine::input::Touch& touch, const engine::GameObject& control,
                        const engine::Camera& hud, float& x, float& y) {
  const engine::Vec2 centre = hud.WorldToScreen(control.Position());
  const engine::Vec2 offset = touch.position - centre;
  x = offset.x;
  y = offset.y;
}

bool TouchZone::Holds(const engine::input::Touch& touch, engine::Vec2 offset,
                      const engine::GameObject& control, const engine::Camera& hud) const {
  if (!control.IsActiveInScene()) return false;
  // The shield compares points of the interface, not pixels, so the finger goes through the camera
  // first.
  if (TapShield::Covers(hud.ScreenRay(touch.position).origin)) return false;
  offset = glm::abs(offset);
  // With half sizes of 70, an offset of (-69, 10) is inside and (70, 0) is not.
  return offset.x < halfSize.x && offset.y < halfSize.y;
}

bool TouchZone::IsPressedBy(const engine::input::Touch& touch, engine::Vec2 offset,
                            const engine::GameObject& control, const engine::Camera& hud) const {
  return touch.phase == engine::input::TouchPhase::Began && Holds(touch, offset, control, hud);
}

}  // namespace game
