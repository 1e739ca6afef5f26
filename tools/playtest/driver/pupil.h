#pragma once

#include <functional>
#include <limits>
#include <vector>

namespace playtest {

class Session;

/// Plays the tutorial from a new install or from the page that it stands on, doing with its fingers
/// what each page points at. It stops when `lastPage` is ready to be followed, or else in the menu
/// after the mission. Returns the pages that it saw, in order, and throws if one leads nowhere.
/// `beforeEachTap` runs whenever it has read a page and is about to do what the page asks.
/// `lowestHealth`, if given, is lowered to the least health that the player had in the mission.
std::vector<int> PlayTutorial(Session& session, int lastPage = std::numeric_limits<int>::max(),
                              const std::function<void()>& beforeEachTap = {},
                              float* lowestHealth = nullptr);

}  // namespace playtest
