#pragma once

#include "art/places/built/lit_landscape.h"

// Rolling stock that is left standing, and what else the built places share. Vehicles are 8 m long,
// lie along z about the origin, and stand on rails that are laid at y = 0.
namespace art::places {

shapes::Shape BoxCar(uint32_t paint);
shapes::Shape TankCar(uint32_t paint);
shapes::Shape CoalCar(uint32_t paint);
/// A burnt-out carriage, 15 m long.
shapes::Shape Carriage(uint32_t paint);
/// It faces +z.
shapes::Shape BufferStop();

/// A heap of packing cases and drums some 3 m across.
shapes::Shape Stores(int seed);
/// A wall of them along x, chest high.
shapes::Shape Sandbags(float length);

/// A lamp on a post whose arm reaches toward `heading`. It lights what is round it, and leaves a
/// point "Lamp".
void PutLampPost(LitLandscape& land, glm::vec2 at, float heading, uint32_t light = 0xffcf8a);
/// Leaves a point "Fire", or "Blaze" for one that is metres across, and lights what is round it.
void Kindle(LitLandscape& land, glm::vec3 at, bool isBlaze = false);

/// Weeds, and stones or cinders of the colour `litter`, in front of the player and along the line.
void ScatterWaste(LitLandscape& land, uint32_t weeds, uint32_t litter, float growth = 0.35f);

}  // namespace art::places
