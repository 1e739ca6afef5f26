#pragma once

#include "art/places/tools/prop.h"

// Backdrops, for Landscape::AddBackdrop.
namespace art::places {

struct Skyline {
  float radius = 300;
  /// Its height at each place on the ring.
  std::function<float(glm::vec2)> height;
  /// It ignores light, and shows these through the haze.
  uint32_t foot = 0x8890a0;
  uint32_t crest = 0x606878;
  int pieces = 240;
};
/// A ring of far hills, woods or roofs about the origin.
shapes::Shape Silhouette(const Skyline& skyline);

/// A level sheet at y = 0 between two corners, in squares `cell` across, with ripples that glint.
shapes::Shape Water(glm::vec2 from, glm::vec2 to, float cell, uint32_t deep, uint32_t bright);

}  // namespace art::places
