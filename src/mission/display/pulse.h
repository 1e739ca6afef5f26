#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace game {

/// One half of a pulse: scales the component's object evenly, then calls the other half.
void PulseTo(engine::Component& component, float scale, float time, engine::Task next,
             engine::Ease ease = engine::Ease::InCubic);

}  // namespace game
