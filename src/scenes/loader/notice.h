#pragma once

#include <functional>
#include <string>

namespace game::scenes {

/// A plain screen with what the player must read before the game goes on, such as a damaged file
/// of the game or a folder that will not keep progress. It needs nothing baked. A tap on it runs
/// `then`, if there is one.
void ShowNotice(std::string text, std::function<void()> then = {});

}  // namespace game::scenes
