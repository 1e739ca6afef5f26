#pragma once

#include <string_view>

#include "engine/scene/scene.h"
#include "scenes/levels/level.h"

// For a level's `dress`.
namespace game::scenes {

/// Puts one of `effect`, at that scale, on every point of the scenery that has this name.
void HangOnPoints(const Stage& stage, std::string_view point, const engine::Template& effect,
                  float scale = 1);
/// Lights every point "Lamp", "Fire", "Blaze" and "Smoke" of the scenery.
void LightUp(const Stage& stage, engine::Color lamps = engine::Rgb(0xffc878));

/// Over the ground in front of the player.
void AddWeather(const Stage& stage, const engine::Template& weather);

/// The train's rear lamp, which picks the dead out of the dark as far as their spawn points.
void AddTailLamp(const Stage& stage, engine::Color color, float intensity);

}  // namespace game::scenes
