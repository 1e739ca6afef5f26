/*
 * Works out where the fighting controls go, measuring from the screen's edges with the centre as
 * origin. Zones sized in pixels are first turned into interface units, and their neighbours are
 * then placed from the results.
 */
#include "scenes/hud/combat_layout.h"

#include "engine/core/screen.h"
#include "mission/input/touch_zone.h"
#include "scenes/kit/space.h"

namespace game::scenes {
namespace {

using engine::Vec2;

/// How far in from the right edge the two corner zones may reach.
constexpr float kColumnWidth = 280;
constexpr float kFireZoneTop = -112;
constexpr float kBuyAmmoZoneBottom = 188;
constexpr float kGap = 2;

Vec2 HalfSizeOf(const TouchZone& zone) {
  // On a screen with half as many pixels in height, the same zone takes up twice as many units.
  return zone.halfSize * (2 * kit::kHalfHeight / float(engine::screen::Height()));
}

}  // namespace

CombatLayout CombatLayout::ForScreen() {
  const float right = kit::HalfWidth();
  const float column = right - kColumnWidth;
  CombatLayout layout;

  layout.fire = {right - 118, -274};
  // Holds the zone's left edge at the column and its top at -112 or lower. With a half width of
  // 200 the centre moves to right - 80, so the zone runs from right - 280 to right + 120.
  layout.fireZone = {std::max(layout.fire.x, column + HalfSizeOf(kFireZone).x),
                     std::min(layout.fire.y, kFireZoneTop - HalfSizeOf(kFireZone).y)};
  const float fireZoneLeft = layout.fireZone.x - HalfSizeOf(kFireZone).x;
  layout.reload = {fireZoneLeft - std::max(HalfSizeOf(kReloadZone).x, 48.f) - kGap, -318};
  layout.swap = {right - 66, kFireZoneTop + 50};
  layout.autoAim = layout.swap + Vec2(-108, 0);

  layout.ammunition = {right - 140, 326};
  layout.buyAmmo = {layout.ammunition.x, 242};
  // Here the left and bottom edges are held: a half height of 100 lifts the centre from 272 to
  // 288.
  layout.buyAmmoZone = glm::max(Vec2(layout.buyAmmo.x, 272),
                                Vec2(column, kBuyAmmoZoneBottom) + HalfSizeOf(kBuyAmmoZone));
  layout.coolDown = {layout.buyAmmo.x, kBuyAmmoZoneBottom - HalfSizeOf(kCoolDownZone).y - kGap};

  layout.grenade = {72 - right, 10};
  // At least 140 apart, and more once a zone is taller than 138.
  const float pitch = std::max(2 * HalfSizeOf(kConsumableZone).y + kGap, 140.f);
  layout.medkit = layout.grenade - Vec2(0, pitch);
  return layout;
}

}  // namespace game::scenes
