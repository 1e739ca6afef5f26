#pragma once

#include "scenes/menu/stage.h"

namespace game::scenes {

/// The achievements' page of the profile, `width` wide and hidden.
kit::Object AddAchievementsTab(const MenuStage& stage, kit::Object page, float width);

}  // namespace game::scenes
