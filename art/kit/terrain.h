#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/image.h"

/// The country of the campaign map. Places count from the middle of its towns, with y down.
namespace art::svg::desk {

using Course = std::vector<glm::vec2>;

/// Roughly, each from its source to the sea or the map's edge.
const std::vector<Course>& Rivers();

/// The sea lies below 0 and the peaks near 1.
float HeightAt(glm::vec2 place);

/// Smooth noise from -1 to 1, with features about `size` across.
float Patches(glm::vec2 place, float size);

/// The tinted, shaded and contoured sheet that the map is inked on.
engine::Image PaintTerrain(float pixelsPerUnit);

}  // namespace art::svg::desk
