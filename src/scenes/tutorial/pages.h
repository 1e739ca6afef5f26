#pragma once

#include "engine/scene/game_object.h"

namespace game {
class GameController;
class MenuController;
}  // namespace game

namespace game::scenes {

/// Pages 0 to 13: from the daily reward, through buying the first gun, to the loadout.
void AddMenuTutorial(engine::Ref<MenuController> menu);
/// Pages 14 to 23, on a HUD that has its fighting controls.
void AddMissionTutorial(engine::Ref<GameController> mission);

}  // namespace game::scenes
