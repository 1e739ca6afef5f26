#pragma once

#include "engine/core/math.h"

namespace game::scenes {

/// Where the fighting controls are on this screen, in interface units.
///
/// Their touch zones are sized in pixels, so on a small screen they take more of it. The two in the
/// corners then spill over its edge, and the others move apart, so that no two ever overlap.
struct CombatLayout {
  engine::Vec2 fire, fireZone;
  engine::Vec2 reload;
  engine::Vec2 swap, autoAim;
  engine::Vec2 ammunition, buyAmmo, buyAmmoZone, coolDown;
  engine::Vec2 grenade, medkit;

  static CombatLayout ForScreen();
};

}  // namespace game::scenes
