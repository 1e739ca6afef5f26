#pragma once

#include "scenes/kit/space.h"

namespace game::scenes {

/// The posters that the stand-in network shows, for the rest of the run.
void AddHouseCard();

/// The editor's ad.
kit::Object MockAdScreen();

}  // namespace game::scenes
