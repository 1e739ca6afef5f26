#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
namespace input {
struct Touch;
}
}  // namespace engine

namespace game {

/// The patch of screen around one of a mission's controls in which a finger acts on it. Unlike a
/// tap it works for any finger, and as soon as that comes down.
struct TouchZone {
  /// In pixels, whatever the screen's size. The border itself is outside.
  engine::Vec2 halfSize;

  /// Writes where the finger is from the control's point on the screen, in pixels.
  static void Measure(const engine::input::Touch& touch, const engine::GameObject& control,
                      const engine::Camera& hud, float& x, float& y);

  /// Whether the finger, at `offset` from the control as measured, is in the zone. A hidden
  /// control has no zone, and a TapShield may cover one.
  bool Holds(const engine::input::Touch& touch, engine::Vec2 offset,
             const engine::GameObject& control, const engine::Camera& hud) const;
  /// Whether the finger came down in it in this frame.
  bool IsPressedBy(const engine::input::Touch& touch, engine::Vec2 offset,
                   const engine::GameObject& control, const engine::Camera& hud) const;
};

inline const TouchZone kFireZone{{150, 150}};
inline const TouchZone kReloadZone{{50, 50}};
inline const TouchZone kConsumableZone{{70, 70}};
inline const TouchZone kBuyAmmoZone{{130, 80}};
inline const TouchZone kCoolDownZone{{150, 40}};

}  // namespace game
