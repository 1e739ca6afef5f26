#pragma once

#include "art/cast/figure.h"

namespace art::cast {

/// Empty clay in the head's space, on the bone that flies off when the head is shot.
sculpt::Clay& Hat(Figure& figure, sculpt::Paint paint, int triangles);
/// The same, for something that stays on the skull.
sculpt::Clay& OnSkull(Figure& figure, sculpt::Paint paint, int triangles);

/// The part of a cap that grips the brow, up to `height`.
sculpt::Form HatBand(float height);

/// Pushed back and knocked sideways by the Euler angles `tilt`.
sculpt::Clay& Helmet(Figure& figure, sculpt::Paint steel, Vec3 tilt);
/// `crown` is how high and wide its top stands, as a share of an officer's.
sculpt::Clay& PeakedCap(Figure& figure, sculpt::Paint cloth, sculpt::Paint band, float crown);
/// Covers all of the head but the face, and stands `ease` off it.
sculpt::Clay& Hood(Figure& figure, sculpt::Paint cloth, float ease);
/// A pair of round glasses in rims, looking along +z from the origin.
shapes::Shape Goggles(const shapes::Finish& glass, const shapes::Finish& rim);

}  // namespace art::cast
