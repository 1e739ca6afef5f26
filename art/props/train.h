#pragma once

#include "art/props/ironwork.h"

namespace art::props {

/// From the rear wagon at the origin to the engine's plough at z = 32.
engine::Model Train();
/// The train's rear wagon by itself.
engine::Model RearWagon();
/// A covered goods wagon about the origin, 8 m over its buffers.
engine::Model GoodsWagon();

// Each adds one vehicle in its place in the train.
void AddRearWagon(shapes::Assembly& train, RunningGear& gear);
void AddGunWagon(shapes::Assembly& train, RunningGear& gear);
void AddTender(shapes::Assembly& train, RunningGear& gear);
void AddEngine(shapes::Assembly& train, RunningGear& gear);
void AddGoodsWagon(shapes::Assembly& train, RunningGear& gear);

}  // namespace art::props
