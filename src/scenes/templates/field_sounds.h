#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class AudioSource;
}

// Sounds that are heard from a place on the battlefield.
namespace game::scenes {

/// The reach of what the player must hear even from the far end of the field.
inline constexpr float kEarshot = 25;
/// How long an explosion's smoke and rumble last.
inline constexpr float kExplosionSeconds = 4;

struct FieldSound {
  std::string name;
  /// Of a sound that was baked as "name_1", "name_2" and so on.
  int takes = 0;
  float gain = 1;
  float pitch = 1;
  /// The distance up to which it is heard at full strength.
  float reach = 14;
};

/// Of a sound with takes, one at random.
engine::Ref<engine::AudioSource> AddFieldSound(engine::Ref<engine::GameObject> parent,
                                               const FieldSound& sound);
/// Runs for as long as `parent` shows.
void AddFieldLoop(engine::Ref<engine::GameObject> parent, const FieldSound& sound);
/// A source for every take.
std::vector<engine::Ref<engine::AudioSource>> AddFieldTakes(engine::Ref<engine::GameObject> parent,
                                                            const FieldSound& sound);

/// `effect` with a sound that starts with it. Both are removed after `seconds`.
engine::Template WithSound(engine::Template effect, FieldSound sound, float seconds = 1.5f);

}  // namespace game::scenes
