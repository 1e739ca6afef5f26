#pragma once

#include "art/places/tools/prop.h"

// The same seed gives the same plant.
namespace art::places {

/// The colours of leaves in the depths of a plant and at its tips.
struct Foliage {
  uint32_t inner = 0x1f2e1c;
  uint32_t outer = 0x55703a;
};

/// A spruce some 10 m tall. Its boughs carry `snow`, from 0 to 1.
Prop Spruce(int seed, Foliage needles = {0x16241c, 0x3f5c3a}, float snow = 0);
/// A round-headed tree some 9 m tall.
Prop Oak(int seed, Foliage leaves = {});
/// A narrow tree some 13 m tall.
Prop Poplar(int seed, Foliage leaves = {});
/// Bare and crooked, some 7 m tall.
Prop DeadTree(int seed, uint32_t bark = 0x3d3229);
/// About a metre tall.
Prop Bush(int seed, Foliage leaves = {});

struct Blades {
  uint32_t tip = 0xa8a35a;
  float height = 0.35f;
  int count = 6;
  float width = 0.03f;
  /// How far apart they stand.
  float spread = 0.12f;
  /// If it is not 0, some carry a flower, an ear or a bulrush of this colour and size.
  uint32_t head = 0;
  glm::vec2 headSize{0.035f, 0.05f};
};
/// Grass, weeds or reeds, which grow out of the ground's own colour.
Prop Tuft(int seed, const Blades& blades = {});

}  // namespace art::places
