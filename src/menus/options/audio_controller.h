#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Starts a scene's background music, and makes lists of sources follow the two switches.
class AudioController : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> MenuBG;
  std::vector<engine::Ref<engine::AudioSource>> Musics, Sounds;

  void Start() override;
  void UpdadeAudioVolume();
};

}  // namespace game
