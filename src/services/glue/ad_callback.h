#pragma once

#include <functional>

#include "engine/core/event.h"

namespace game {

/// Hears true when the ad has been watched, or false at once when there is none to show.
using AdCallback = std::function<void(bool watched)>;

/// How a screen asks for an ad. The ad manager subscribes to it.
using AdHook = engine::Event<AdCallback>;

}  // namespace game
