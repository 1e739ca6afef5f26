#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Makes the source on its object follow the music switch or the sound switch. Music also starts.
class SoundAudioSource : public engine::Component {
 public:
  bool Music = false;
  float maxVolume = 1;

  void Start() override;
  void UpdateMusic();
  void UpdateSound();

 private:
  engine::Ref<engine::AudioSource> audio_;
};

}  // namespace game
