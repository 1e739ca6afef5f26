#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Opens the result screen's SharePopup.
class ShareButton : public engine::Component {};

}  // namespace game
