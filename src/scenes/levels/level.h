#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/lighting.h"

namespace game {
class GameController;
}

namespace game::scenes {

/// The parts of a built mission that a level may dress or direct.
struct Stage {
  engine::Ref<GameController> mission;
  /// At its stopping place, with the model on the object itself.
  engine::Ref<engine::GameObject> train;
  /// The scenery's object, at the height of the ground.
  engine::Ref<engine::GameObject> scenery;
};

/// What is a level's own. Places are x and z: the track runs along z at x = 0, and the player
/// stands at the origin, facing -z.
struct Level {
  /// A model that never moves, with the track in it and the ground beside the track at its y = 0.
  /// Its height field, if it has one, is what the dead walk on.
  std::string scenery;
  engine::Lighting::Look lighting;
  /// Of the ground beside the track. Everything is raised or lowered with it.
  float groundHeight = 0;
  std::string ambience = "ambience_wind";

  /// Used in turn. Each must be in plain sight, 25 to 35 m away.
  std::vector<engine::Vec2> spawnPoints = {{-2.5f, -28}, {6, -29},    {0.3f, -32},
                                           {-7.5f, -27}, {3, -26.5f}, {-5, -31}};
  std::vector<engine::Vec2> barrelSpots = {{-3.6f, -13}, {3, -14}, {-3.4f, -16}, {2, -11.5f}};
  engine::Vec2 crateSpot{5.5f, -15.5f};

  /// Run once the rest is built, in this order. The first adds weather, lights and props; the
  /// second makes the cutscenes and gives the mission its `IntroOutro`. Either may be empty.
  std::function<void(const Stage&)> dress;
  std::function<void(const Stage&)> direct;
};

}  // namespace game::scenes
