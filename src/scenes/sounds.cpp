/*
 * Makes audio sources, each on a child object of its own together with the SoundAudioSource that
 * ties it to a switch. AddSounds and AddMusic both go through AddSound, so a change there reaches
 * every source made here.
 */
#include "scenes/sounds.h"

#include <fmt/format.h>

#include "menus/options/sound_audio_source.h"

namespace game::scenes {

using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

Ref<AudioSource> AddSound(Ref<GameObject> parent, std::string_view name, SoundOptions options) {
  const auto object = parent->AddChild(std::string(name));
  const auto source = object->Add<AudioSource>(fmt::format("sound/{}", name));
  source->gain = options.gain;
  source->pitch = options.pitch;
  source->loop = options.loop;
  source->playOnEnable = options.playOnEnable;
  source->spatial = options.spatial;
  // Silent until its switch has had its say.
  source->SetVolume(0);
  object->Add<SoundAudioSource>();
  return source;
}

std::vector<Ref<AudioSource>> AddSounds(Ref<GameObject> parent, std::string_view name, int count,
                                        SoundOptions options) {
  std::vector<Ref<AudioSource>> sources;
  // Takes are numbered from 1, so a count of 3 asks for _1, _2 and _3. A count of 0 gives an empty
  // list.
  for (int i = 1; i <= count; ++i)
    sources.push_back(AddSound(parent, fmt::format("{}_{}", name, i), options));
  return sources;
}

Ref<AudioSource> AddMusic(Ref<GameObject> parent, std::string_view name) {
  const auto source = AddSound(parent, name, {.loop = true});
  // AddSound leaves this flag as it was, so it is set here to make the loop follow the music
  // switch.
  source->Owner()->Get<SoundAudioSource>()->Music = true;
  return source;
}

}  // namespace game::scenes
