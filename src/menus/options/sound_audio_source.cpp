/*
 * Keeps the volume of its object's own audio source in step with the music or the sound setting,
 * as Music selects. Only a music source is also started here.
 */
#include "menus/options/sound_audio_source.h"

#include "engine/audio/audio_source.h"
#include "foundation/global.h"

namespace game {
namespace {

constexpr float kSoundShare = 0.5f;

}  // namespace

void SoundAudioSource::Start() {
  audio_ = Owner()->Get<engine::AudioSource>();
  if (Music) {
    Global::ChangeMusicVolume.Subscribe(this, &SoundAudioSource::UpdateMusic);
    UpdateMusic();
    audio_->Play();
  } else {
    Global::ChangeSoundVolume.Subscribe(this, &SoundAudioSource::UpdateSound);
    UpdateSound();
  }
}

void SoundAudioSource::UpdateMusic() {
  if (audio_) audio_->SetVolume(Global::MusicVolume() ? maxVolume : 0);
}

void SoundAudioSource::UpdateSound() {
  // With a maxVolume of 0.8 a sound plays at 0.4, where music would play at 0.8.
  if (audio_) audio_->SetVolume(Global::SoundVolume() ? maxVolume * kSoundShare : 0);
}

}  // namespace game
