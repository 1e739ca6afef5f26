#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class AudioSource;
}

namespace game::scenes {

/// Makes the train answer to whatever moves it: its wheels and the beat of `running` keep to its
/// speed, and it whistles, brakes and blows off steam. All of that hangs from `rigging`, a child of
/// the train, and rests while that is hidden.
void RaiseSteam(engine::Ref<engine::GameObject> train, engine::Ref<engine::GameObject> rigging,
                engine::Ref<engine::AudioSource> running);

}  // namespace game::scenes
