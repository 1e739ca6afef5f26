#pragma once

namespace game::scenes {

/// Registers "Level_01" to "Level_11".
void RegisterLevels();

}  // namespace game::scenes
