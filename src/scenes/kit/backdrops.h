#pragma once

#include "scenes/kit/measures.h"
#include "scenes/kit/space.h"

namespace game::kit {

/// The campaign map, with the middle of its towns at `at`. It covers a 20:9 screen while that point
/// is anywhere from the screen's centre to 320 left of it. Its children named "Spot" stand on
/// kTowns, in their order, a little nearer than the paper.
Object CampaignMap(Object parent, Vec2 at = {});

/// The train crossing a viaduct at sundown, over the whole screen. Its top half is free for the
/// logo.
Object TitleArt(Object parent, float z = 0);

}  // namespace game::kit
