#pragma once

#include "scenes/hud/combat_layout.h"
#include "scenes/kit/space.h"

namespace game {
class GameController;
}

// The pieces that AddCombatControls is made of. Each hands what it builds to the mission.
namespace game::scenes {

void AddCrosshairs(kit::Object hud, engine::Ref<GameController> mission,
                   const CombatLayout& layout);
void AddGunControls(kit::Object hud, engine::Ref<GameController> mission,
                    const CombatLayout& layout);
void AddConsumables(kit::Object hud, engine::Ref<GameController> mission,
                    const CombatLayout& layout);

}  // namespace game::scenes
