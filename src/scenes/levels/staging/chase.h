#pragma once

#include "engine/scene/game_object.h"

namespace game::scenes {

/// A pack of the dead that runs along +z on both sides of the track.
struct Chase {
  /// The z at which its leader starts, and that at which he gives up. The rest trail behind him.
  float from = 0;
  float to = 0;
  int count = 8;
  /// How far from the middle of the track its lanes lie.
  float nearest = 2.4f;
  float furthest = 4.2f;
};

/// Sets it running. The pack is under the object that is returned.
engine::Ref<engine::GameObject> Unleash(const Chase& chase);

}  // namespace game::scenes
