#pragma once

#include "art/workshop/shapes/shape.h"
#include "engine/assets/model.h"

namespace art::props {

/// A transport with its nose toward +z and the point "Propeller".
engine::Model Plane();
/// It turns about z.
shapes::Shape Propeller();

// These swing in the state "Anim" and hang still in "Empty".
/// Its lines meet at the origin.
engine::Model Parachute();
/// `box`, with the point "Parachute" at its shackle.
engine::Model Slung(const shapes::Shape& box);

}  // namespace art::props
