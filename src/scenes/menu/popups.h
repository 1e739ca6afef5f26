#pragma once

#include <string>

#include "scenes/kit/kit.h"

namespace game {
class PopupController;
}

namespace game::scenes {

/// The information, gold and silver popups, hidden, and their controller. `parent` lies in the
/// middle of the screen at depth 0.
kit::Ref<PopupController> AddPopups(kit::Object parent);

/// Asks, with `warning`, whether to quit the app. It is hidden, and covers everything else.
kit::Object AddExitPopup(kit::Object parent, const std::string& warning);

void AddSuggestionPopup(kit::Ref<PopupController> popups);

}  // namespace game::scenes
