#pragma once

#include "art/workshop/shapes/shape.h"

// Containers, each standing on the origin.
namespace art::props {

shapes::Shape PetrolBarrel();
shapes::Shape AcidBarrel();
/// The crate with a prize in it.
shapes::Shape Crate();
shapes::Shape AmmunitionTin();
/// The boxes that are dropped by parachute, a metre high to their shackles.
shapes::Shape SupplyBox();
shapes::Shape MedicalBox();

}  // namespace art::props
