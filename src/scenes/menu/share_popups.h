#pragma once

#include "scenes/kit/kit.h"

namespace game {
class DailyTaskContoller;
class ShareButton;
class SharePopup;
}  // namespace game

namespace game::scenes {

/// The result screen's popup, hidden. `parent` lies in the middle of the screen at depth 0.
kit::Ref<SharePopup> AddSharePopup(kit::Object parent);
/// The button that opens it, 350 wide.
kit::Ref<ShareButton> AddShareButton(kit::Object parent, kit::Vec2 at, float z,
                                     kit::Ref<SharePopup> popup);

/// The popup of the daily share task, hidden.
kit::Object AddDailySharePopup(kit::Object parent, kit::Ref<DailyTaskContoller> tasks);

}  // namespace game::scenes
