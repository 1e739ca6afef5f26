/*
 * Sets each listed source to volume 1 or 0 from the music and sound settings, skipping empty
 * references. Either change event refreshes both groups.
 */
#include "menus/options/audio_controller.h"

#include "engine/audio/audio_source.h"
#include "foundation/global.h"

namespace game {
namespace {

void Switch(engine::Ref<engine::AudioSource> source, bool isOn) {
  if (source) source->SetVolume(isOn ? 1 : 0);
}

}  // namespace

void AudioController::Start() {
  if (MenuBG) MenuBG->Play();
  Global::ChangeMusicVolume.Subscribe(this, &AudioController::UpdadeAudioVolume);
  Global::ChangeSoundVolume.Subscribe(this, &AudioController::UpdadeAudioVolume);
  // The events report later changes only, so the stored settings are applied once here.
  UpdadeAudioVolume();
}

void AudioController::UpdadeAudioVolume() {
  Switch(MenuBG, Global::MusicVolume());
  for (const auto& music : Musics) Switch(music, Global::MusicVolume());
  for (const auto& sound : Sounds) Switch(sound, Global::SoundVolume());
}

}  // namespace game
