/*
 * Moves each voice on by the frame's real time, then wraps or ends it.
 */
#include "engine/audio/voices.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace engine {

bool Voice::Loops() const { return !isOneShot && source->loop; }

std::vector<Voice>& Voices() {
  static std::vector<Voice> voices;
  return voices;
}

void AdvanceVoices() {
  for (Voice& voice : Voices()) {
    if (!voice.source) continue;
    // Pitch counts only from position 0 on, so it cannot stretch the delay.
    voice.position += time::RealDelta() * (voice.position < 0 ? 1 : voice.source->pitch);
    if (voice.position < voice.sound->Seconds()) continue;
    if (voice.Loops()) {
      // Keeps the overshoot: 2.1 seconds into a 2-second loop becomes 0.1.
      voice.position = std::fmod(voice.position, voice.sound->Seconds());
    } else {
      voice.source = {};
    }
  }
  std::erase_if(Voices(), [](const Voice& voice) { return !voice.source; });
}

}  // namespace engine
