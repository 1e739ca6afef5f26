#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

/// Every source in the game is made here, so that each follows the music or the sound switch.
/// A name is one of art/sound's, without its shelf: "coins".
namespace game::scenes {

struct SoundOptions {
  /// Sounds are baked in balance with each other, so 1 is usually right.
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  bool spatial = false;
};

/// A source on a new child of `parent`. It is cut off when `parent` is hidden or destroyed.
engine::Ref<engine::AudioSource> AddSound(engine::Ref<engine::GameObject> parent,
                                          std::string_view name, SoundOptions options = {});

/// A source for each of "`name`_1" to "`name`_`count`".
std::vector<engine::Ref<engine::AudioSource>> AddSounds(engine::Ref<engine::GameObject> parent,
                                                        std::string_view name, int count,
                                                        SoundOptions options = {});

/// A loop that starts by itself.
engine::Ref<engine::AudioSource> AddMusic(engine::Ref<engine::GameObject> parent,
                                          std::string_view name);

}  // namespace game::scenes
