#pragma once

#include "engine/scene/scene.h"

namespace game::scenes {

inline constexpr int kMercenaryCount = 5;

/// By id, from 1.
engine::Template Mercenary(int id);

}  // namespace game::scenes
