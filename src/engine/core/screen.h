#pragma once

#include "engine/core/math.h"

/// The screen as the game sees it: one size for the whole run, whatever the window does.
/// Pixels count from the bottom left.
namespace engine::screen {

int Width();
int Height();
Vec2 Size();
float Aspect();

void SetSize(int width, int height);

}  // namespace engine::screen
