#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// The object whose collider a finger at this screen point is on, as the topmost camera that finds
/// one there sees it.
Ref<GameObject> ObjectAt(Vec2 point);

/// Tells the components of the object under the pointer of press, drag and release. For the frame
/// loop.
void SendPointerNotices();

}  // namespace engine
