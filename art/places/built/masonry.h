#pragma once

#include "art/places/tools/landscape.h"
#include "art/workshop/shapes/solids.h"

// Walls stand about the origin along x, and face +z.
namespace art::places {

struct Facade {
  int bays = 4;
  int storeys = 2;
  /// The width of a bay and the height of a storey, and those of the window in it.
  glm::vec2 bay{3, 3.4f};
  glm::vec2 window{1.3f, 1.8f};
  uint32_t wall = 0x7c4534;
  /// Of sills, lintels and cornices.
  uint32_t trim = 0xa39a88;
  /// The share of its windows that have a light on.
  float lit = 0;
  uint32_t light = 0xffc873;
  /// The share of its height that has fallen where it is worst. A ruin's windows are empty.
  float ruin = 0;
  /// Single bricks that stand out by their tone, to a square metre. For what is seen from close by.
  float bricks = 0;
  int seed = 0;

  float Length() const { return float(bays) * bay.x; }
  float Height() const { return float(storeys) * bay.y; }
};

shapes::Shape Wall(const Facade& facade);
/// Four walls, `depth` bays from front to back, with the front at z = 0.
shapes::Shape Walls(const Facade& front, int depth);
/// The same under a pitched roof whose gable faces +z.
shapes::Shape Gabled(const Facade& front, int depth, uint32_t roof = 0x45484e);
/// Two slopes of sheets over a floor of `size.x` by `size.z` about the origin, with the ridge along
/// z and `size.y` high, and gables of the colour `gable`.
shapes::Shape Roof(glm::vec3 size, uint32_t roof, uint32_t gable);
shapes::Shape ChimneyStack(float height, uint32_t brick = 0x6c3c2e);

/// Slabs of uneven tone that lie just above y = 0, a few of them missing.
shapes::Shape Paving(Area area, glm::vec2 slab, uint32_t colour);
/// A ragged pool just above y = 0 that shows the colour `sky`.
shapes::Shape Puddle(int seed, glm::vec2 radii, uint32_t sky);

/// Roofs and towers all round the horizon, for a backdrop.
shapes::Shape Rooftops(uint32_t foot, uint32_t crest);

}  // namespace art::places
