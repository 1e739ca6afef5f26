#pragma once

#include "art/cast/figure.h"

namespace art::cast {

// The forms of a body, added to flesh or to a garment that stands `ease` proud of the flesh.
// Lengths along a limb are as for Skeleton::OnArm and OnLeg.
void AddTrunk(sculpt::Clay& clay, const Figure& figure, float ease);
void AddPelvis(sculpt::Clay& clay, const Figure& figure, float ease);
void AddArm(sculpt::Clay& clay, const Figure& figure, Side side, float ease,
            const sculpt::Form& within);
void AddLeg(sculpt::Clay& clay, const Figure& figure, Side side, float ease,
            const sculpt::Form& within);

struct Torso {
  sculpt::Paint skin;
  /// From 0 to 1 each.
  float ribs = 0;
  float muscle = 0;
  int triangles = 800;
};
/// A naked trunk with both arms.
sculpt::Clay& BareTorso(Figure& figure, const Torso& torso);
/// What is left to be seen by a sleeve that ends at `sleeve`.
void BareArm(Figure& figure, Side side, sculpt::Paint skin, float sleeve);
/// The feet, and the legs up to `height`.
sculpt::Clay& BareLegs(Figure& figure, sculpt::Paint skin, float height);

struct Hands {
  sculpt::Paint skin;
  /// The fingers' length and how far they fan out, as shares of the usual.
  float fingers = 1.15f;
  float fan = 1.5f;
  bool bloody = true;
  /// The length of the talons.
  float claws = 0;
};
void AddHands(Figure& figure, const Hands& hands);

/// A curved spike through `path`: a horn, a talon, a spine.
shapes::Shape Horn(const std::vector<Vec3>& path, float radius, int sides = 5);

}  // namespace art::cast
