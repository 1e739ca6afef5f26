#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The sign that blinks and sounds as a wave comes on.
class AlertShow : public engine::Component {
 public:
  /// One of those that are set plays.
  std::vector<engine::Ref<engine::AudioSource>> Sounds;

  void OnCreate() override;
  void Show();
};

}  // namespace game
