#pragma once

#include "art/workshop/sculpt/clay.h"
#include "art/workshop/shapes/shape.h"

namespace art::shapes {

/// Something soft, such as a sack or a rock, to go among hard shapes. It keeps the clay's paint
/// and stains. Sculpting is slow beside placing, so make one and place it many times.
Shape Sculpted(const sculpt::Clay& clay);

}  // namespace art::shapes
