#pragma once

#include "engine/core/math.h"

namespace game::scenes {

/// A straight pass of the supply plane. The default crosses the top of the player's view.
struct SupplyRun {
  /// The middle of the pass. Boxes fall on either side of it, and need 48 m or less to the ground.
  engine::Vec3 over{0, 17, -100};
  /// The way that it flies, in degrees from +z.
  float heading = 80;
  float secondsBetween = 25;
};
void StageSupplyDrop(const SupplyRun& run = {});

}  // namespace game::scenes
