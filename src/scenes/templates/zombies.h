#pragma once

#include "engine/scene/scene.h"
#include "foundation/enums.h"

namespace game::scenes {

engine::Template Zombie(EnemysNormalType type);

/// An extra for a cutscene, who runs at `target` at `speed` metres a second.
engine::Template CutsceneZombie(EnemysNormalType type, engine::Ref<engine::GameObject> target,
                                float speed = 4.5f);

}  // namespace game::scenes
