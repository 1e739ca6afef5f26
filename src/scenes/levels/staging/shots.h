#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "scenes/levels/level.h"

namespace game::scenes {

/// A point in the world, or one that travels with the train.
struct Mark {
  engine::Vec3 at{0};
  bool isOnTrain = false;
};
/// From the rail top under the player: the hero's face is near (0, 2.5, 0.4), the cab at z = 23
/// and the engine's nose at z = 31.
inline Mark OnTrain(engine::Vec3 at) { return {at, true}; }

struct Shot {
  /// Seconds into its film at which it is cut to.
  float at = 0;
  Mark from;
  /// The camera is carried this far, over so many seconds.
  engine::Vec3 dolly{0};
  float seconds = 4;
  Mark lookAt;
  float fieldOfView = 36;
  /// How many metres a hand-held aim wanders. It goes for a mark that is not on the train.
  float sway = 0;
  /// Rain, snow or the like, which is then also put in front of this camera.
  engine::Template weather;
};

/// A hidden object that plays `shots` in turn from the moment that it is shown. With one shot it
/// serves as one of a three-shot intro's cameras.
engine::Ref<engine::GameObject> Film(const Stage& stage, const std::vector<Shot>& shots);

/// A camera that takes over whenever the cutscenes leave none: the player's view during an intro,
/// and afterwards the last view that was shown.
void AddSpareCamera(engine::Ref<GameController> mission);

}  // namespace game::scenes
