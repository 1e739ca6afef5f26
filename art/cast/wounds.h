#pragma once

#include "art/cast/figure.h"

namespace art::cast {

/// Bruises and mould, in patches about `size` across.
sculpt::Clay& Rot(sculpt::Clay& flesh, float size);
/// Old blood here and there, and mud toward the ground.
sculpt::Clay& Soil(sculpt::Clay& cloth);

/// Blood that has run down the front from `from` for about `length`.
void Bleed(sculpt::Clay& clay, Vec3 from, float width, float length);
/// A ragged pit with a raw rim.
void Gash(sculpt::Clay& clay, Vec3 at, Vec3 radii);
/// A hole in a garment with the skin showing through.
void Tear(sculpt::Clay& cloth, Vec3 at, Vec3 radii, sculpt::Paint skin);
/// A gash in the front of the chest at `at`, with the ribs across it.
void OpenRibs(Figure& figure, sculpt::Clay& clay, engine::Vec2 at, engine::Vec2 radii);
/// A cut across the front, sewn up with `count` stitches.
void Suture(Figure& figure, sculpt::Clay& flesh, engine::Vec2 from, engine::Vec2 to, int count);

}  // namespace art::cast
