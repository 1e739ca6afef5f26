#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace art::shapes {

/// How a bone is moved and turned about its pivot, at each second of a motion.
using Track = std::function<engine::Pose(float time)>;

struct Key {
  float time;
  glm::vec3 move{0};
  /// Degrees. They are blended as numbers, so 360 is a whole turn.
  glm::vec3 turn{0};
  /// The way from the key before to this one.
  engine::Ease ease = engine::Ease::InOutSine;
  float scale = 1;
};

/// Starts from rest unless there is a key at 0, and holds the last key.
Track Keyed(std::vector<Key> keys);
/// Turns steadily, by `degrees` a second.
Track Spinning(glm::vec3 degrees);
/// Swings to either side of rest once every `period`, starting `phase` of a period in.
Track Swaying(glm::vec3 move, glm::vec3 turn, float period, float phase = 0);
/// Both at once.
Track Both(Track outer, Track inner);

/// One animation state. Bones without a track stay at rest.
struct Motion {
  std::string name;
  float duration = 1;
  bool loops = false;
  std::string next;
  float fadeIn = 0.15f;
  int framesPerSecond = 30;
  std::map<std::string, Track> tracks;
};

}  // namespace art::shapes
