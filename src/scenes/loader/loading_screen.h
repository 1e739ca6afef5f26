#pragma once

namespace game::scenes {

/// "LoadGame".
void BuildLoadingScreen();

}  // namespace game::scenes
