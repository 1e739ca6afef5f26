#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "mission/payout.h"

namespace game {

/// The fill of a bar on a result screen is a centred picture, which is scaled and moved so that it
/// grows from its parent's x of kResultBarLeft.
inline constexpr float kResultBarLeft = -34;
inline constexpr float kResultBarWidth = 268;

void DrawHealthBar(engine::Ref<engine::GameObject> fill, float health);
void DrawArmorBar(engine::Ref<engine::GameObject> fill, float armor, float maximum);
/// From the player's stored experience.
void DrawExperienceBar(engine::Ref<engine::GameObject> fill);
void DrawExperienceBar(engine::Ref<engine::GameObject> fill, const Experience& shown);

/// "value/full", each in its shortest general form, to the hundredth that blows come in ("99.75",
/// "100"). A value under full never reads as full.
std::string OutOf(float value, float full);

/// The experience gained since the present level began.
int ExpInLevel();

}  // namespace game
