#pragma once

namespace game::scenes {

/// "Intro_level1": the title for a few seconds, and then the menu.
void BuildSplash();

}  // namespace game::scenes
