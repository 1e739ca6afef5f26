#pragma once

#include <functional>
#include <string>

namespace game::scenes {

/// A plain screen with what the player must read before the game goes on, such as a damaged file
/// of the game or a folder that will not keep progress. It needs nothing baked. A tap on it runs
/// `then`, if there is one.
void ShowNotice(std::string text, std::function<void()> then = {});

/// The same over whatever is on the screen, for what the player must know while playing, such as a
/// disk that stopped taking saves. The game stands still until a tap takes it away.
void ShowNoticeOver(std::string text);

}  // namespace game::scenes
