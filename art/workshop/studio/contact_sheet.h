#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/workshop/studio/studio.h"

/// Lays pictures out side by side. Like taking a picture, each of these empties the scene.
namespace art::studio {

struct Tile {
  /// Written under the picture, unless it is empty.
  std::string label;
  engine::Image image;
};

/// Row by row. Tiles may differ in size, and may be grids themselves.
engine::Image Grid(const std::vector<Tile>& tiles, int columns);

/// A model from the front, three quarters, the side and behind.
engine::Image Turnaround(std::string_view model, Shot shot = {}, const Placing& placing = {});

/// One row of evenly spaced moments of a state, all framed alike.
engine::Image FilmStrip(std::string_view model, const std::string& state,
                        const Shot& shot = {.size = {200, 240}, .yaw = 50}, int frames = 8);

/// One row of whatever is in the scene, as it runs, at each of `times` seconds.
engine::Image FilmScene(const Shot& shot, const std::vector<float>& times);

}  // namespace art::studio
