#pragma once

#include "art/cast/figure.h"

namespace art::cast {

/// A gun that points along +z, with the top of its grip at the origin.
struct SmallArm {
  shapes::Shape shape;
  /// The z of its muzzle.
  float reach;
};

SmallArm Rifle();
SmallArm HuntingRifle();
SmallArm StickGun();
SmallArm DrumGun();
SmallArm CoilGun();
SmallArm MachineGun();

/// Puts `gun` on the figure's gun bone, with the point "Muzzle".
void Shoulder(Figure& figure, const SmallArm& gun);

}  // namespace art::cast
