#pragma once

#include "engine/scene/scene.h"

namespace game::scenes {

/// By id, from 1.
engine::Template Mercenary(int id);

}  // namespace game::scenes
