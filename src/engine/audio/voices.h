#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/sound.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSource;

/// One playing of a sound. Voices keep to the frames' own time, so the game is the same with or
/// without a sound device; an AudioOutput only follows them. Internal to the engine.
struct Voice {
  uint64_t id;
  /// Empty once it is stopped.
  Ref<AudioSource> source;
  const BakedSound* sound;
  bool isOneShot;
  /// Seconds into the sound; negative while it waits out its delay.
  double position;

  bool Loops() const;
};

std::vector<Voice>& Voices();

/// For the frame loop.
void AdvanceVoices();

}  // namespace engine
