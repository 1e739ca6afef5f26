#pragma once

#include "art/places/tools/landscape.h"

namespace art::places {

/// A line of rails along z, with their tops 0.17 m above y = 0.
struct Line {
  float from = -260;
  float to = 220;
  /// None if it is 0, as on a bridge or in paving.
  uint32_t ballast = 0x756d64;
  uint32_t sleepers = 0x4f3b2b;
  /// Its x at each z, for a siding or a far bend. It is 0 if this is empty.
  std::function<float(float z)> course;
};

void LayTrack(Landscape& land, const Line& line = {});
/// Rails and sleepers only, for something that moves.
shapes::Shape TrackPanel(float from, float to);

}  // namespace art::places
