#pragma once

#include "art/workshop/shapes/shape.h"

// Things that fly through the air, each about the origin.
namespace art::props {

shapes::Shape ThrownSkull();
shapes::Shape ThrownBrick();
shapes::Shape ThrownAxe();
/// A wagon's wheel, for a boss to throw.
shapes::Shape ThrownWheel();
shapes::Shape Grenade();
/// Its nose is toward +z.
shapes::Shape Rocket();

}  // namespace art::props
