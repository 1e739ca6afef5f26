#pragma once

#include <optional>

#include "engine/scene/game_object.h"
#include "engine/scene/roster.h"

namespace engine {

/// Lets a key act as a finger on its object, for as long as the key is held.
class KeyControl : public Rostered<KeyControl> {
 public:
  /// An upper-case letter, or ' '.
  char key;
  /// Shows the player the key. It is hidden once a real touch has been seen.
  Ref<GameObject> cap;

  explicit KeyControl(char key) : key(key) {}

  /// Where on the screen `key` touches, if a control for it is showing.
  static std::optional<Vec2> PointOf(char key);

  void Update() override;
};

}  // namespace engine
