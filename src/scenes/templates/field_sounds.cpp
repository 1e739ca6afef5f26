/*
 * Attaches spatial sounds to objects on the field. AddTake does the work for the public functions,
 * which differ in how many takes they add and in when these play. WithSound wraps an effect's
 * template in another that adds the sound and later removes both together.
 */
#include "scenes/templates/field_sounds.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "scenes/sounds.h"

namespace game::scenes {

using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

namespace {

// With takes = 6, take 3 of "zombie_groan" is "zombie_groan_3"; with takes = 0 the name is used as
// it stands and `take` is ignored.
Ref<AudioSource> AddTake(Ref<GameObject> parent, const FieldSound& sound, int take) {
  const auto source =
      AddSound(parent, sound.takes > 0 ? fmt::format("{}_{}", sound.name, take) : sound.name,
               {.gain = sound.gain, .pitch = sound.pitch, .spatial = true});
  source->nearDistance = sound.reach;
  return source;
}

}  // namespace

Ref<AudioSource> AddFieldSound(Ref<GameObject> parent, const FieldSound& sound) {
  static engine::Random variety;
  return AddTake(parent, sound, variety.Range(1, sound.takes + 1));
}

void AddFieldLoop(Ref<GameObject> parent, const FieldSound& sound) {
  const auto source = AddFieldSound(parent, sound);
  source->loop = source->playOnEnable = true;
}

std::vector<Ref<AudioSource>> AddFieldTakes(Ref<GameObject> parent, const FieldSound& sound) {
  std::vector<Ref<AudioSource>> takes;
  // A sound with takes = 0 yields an empty list here, whereas AddFieldSound still adds it.
  for (int take = 1; take <= sound.takes; ++take) takes.push_back(AddTake(parent, sound, take));
  return takes;
}

engine::Template WithSound(engine::Template effect, FieldSound sound, float seconds) {
  return [effect = std::move(effect), sound = std::move(sound), seconds] {
    const auto root = GameObject::Create("Effect");
    engine::Instantiate(effect, root);
    AddFieldSound(root, sound)->playOnEnable = true;
    engine::Destroy(root, seconds);
    return root;
  };
}

}  // namespace game::scenes
