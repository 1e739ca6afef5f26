#pragma once

#include "engine/core/layer.h"

namespace game {

/// The gun in the player's hands, drawn over the world so that it never sinks into a zombie.
inline constexpr engine::Layer kHeldLayer = 1;
/// Menus and the HUD.
inline constexpr engine::Layer kInterfaceLayer = 2;
/// What outlives a scene and covers it: the loader, the loading overlay and advertisements.
inline constexpr engine::Layer kOverlayLayer = 3;

}  // namespace game
