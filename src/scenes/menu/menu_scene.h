#pragma once

namespace game::scenes {

/// "Menu3.0".
void BuildMenu();

}  // namespace game::scenes
