#pragma once

#include "art/arsenal/gun.h"
#include "engine/assets/model.h"

namespace art::arsenal {

/// The gun in the hero's hands, in the space of a camera with a field of view of 35 degrees. It has
/// the points "Muzzle" and "Eject". Whatever that camera can never see is left out.
engine::Model Held(const Gun& gun);

}  // namespace art::arsenal
