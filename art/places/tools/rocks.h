#pragma once

#include "art/places/tools/prop.h"

namespace art::places {

/// A stone about the origin with `facets` flat faces. It is round at a `squareness` of 0 and a
/// chipped block at 1.
shapes::Shape Stone(int seed, glm::vec3 radii, uint32_t colour, int facets = 16,
                    float squareness = 0.3f);
/// About a metre across, and sunk a little into the ground.
Prop Boulder(int seed, uint32_t colour = 0x7d776e);
/// The size of a fist, in three triangles.
Prop Pebble(int seed, uint32_t colour = 0x8a847a);
/// A heap of `count` stones or bricks, each about `stone` across, standing on the origin.
shapes::Shape Rubble(int seed, glm::vec3 size, int count, float stone, uint32_t colour);

}  // namespace art::places
