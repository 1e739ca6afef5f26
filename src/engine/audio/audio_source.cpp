/*
 * Starts and stops sounds by editing the shared list of voices. Stopping only empties a voice's
 * source, so the list keeps its length until AdvanceVoices drops the emptied ones.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/voices.h"

namespace engine {
namespace {

void AddVoice(AudioSource& source, std::string_view sound, bool isOneShot, float delay) {
  static uint64_t nextId = 1;
  if (sound.empty() || !source.IsLive()) return;
  // The delay becomes a negative position: 0.5 seconds starts at -0.5, and the sound begins at 0.
  Voices().push_back({nextId++, &source, &FindSound(sound), isOneShot, -std::max(delay, 0.f)});
}

}  // namespace

void AudioSource::PlayDelayed(float seconds) {
  for (Voice& voice : Voices()) {
    // One-shots are spared here, whereas Stop ends them too.
    if (voice.source == this && !voice.isOneShot) voice.source = {};
  }
  AddVoice(*this, clip, /*isOneShot=*/false, seconds);
}

void AudioSource::PlayOneShot(std::string_view sound) {
  AddVoice(*this, sound, /*isOneShot=*/true, 0);
}

void AudioSource::Stop() {
  for (Voice& voice : Voices()) {
    if (voice.source == this) voice.source = {};
  }
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Voices(),
                             [&](const Voice& voice) { return voice.source.Get() == this; });
}

float AudioSource::ClipLength() const { return clip.empty() ? 0 : FindSound(clip).Seconds(); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
