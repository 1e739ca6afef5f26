#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "mission/camera/camera_controller.h"

namespace game::scenes {

/// Both by gun id - 1. A gun is built as its camera sees it: the eye is at its origin.
std::vector<engine::Template> GunTemplates();
std::vector<CameraAnim> GunKicks();

/// A grenade that flies along its z and sets the whole field off.
engine::Template ThrownGrenade();

}  // namespace game::scenes
