#pragma once

#include "scenes/kit/kit.h"

namespace game {
class WeaponController;
}

namespace game::scenes {

/// The page of the gun in focus, `width` wide and reaching 275 up and down from the middle of
/// `sheet`.
kit::Object AddGunPage(kit::Object sheet, float width, kit::Ref<WeaponController> weapons);

}  // namespace game::scenes
