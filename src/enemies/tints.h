#pragma once

#include <array>

#include "engine/core/math.h"
#include "foundation/enums.h"

namespace game {

/// By EnemyColorEnum.
inline constexpr std::array<engine::Color, kEnemyColorCount> kEnemyTints{
    {{1, 1, 1}, {0.15f, 1, 0}, {1, 1, 0}, {1, 0, 1}, {1, 0, 0}}};

}  // namespace game
