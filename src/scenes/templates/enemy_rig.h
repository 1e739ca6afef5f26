#pragma once

#include <optional>
#include <vector>

#include "engine/scene/game_object.h"

namespace game {
class GameController;
}

namespace game::scenes {

/// Places on the ground, in the world.
struct WavePlan {
  /// Used in this order, so neighbours in the list should lie apart.
  std::vector<engine::Vec3> spawnPoints;
  /// One of them gets a barrel. They should be within a few metres of the zombies' lanes.
  std::vector<engine::Vec3> barrelSpots;
  std::optional<engine::Vec3> crateSpot;
};

/// Gives `mission` its wave manager, hidden until the fight begins, and its templates of bosses and
/// mercenaries.
void AddWaves(engine::Ref<GameController> mission, const WavePlan& plan);

}  // namespace game::scenes
