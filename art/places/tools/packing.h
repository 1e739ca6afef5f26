#pragma once

#include <span>
#include <string>

#include "art/places/tools/prop.h"
#include "engine/assets/model.h"

namespace art::places {

/// Welds a shape into a mesh. `openness` has a share for each of its vertices, or is empty.
engine::Mesh Packed(std::string name, const shapes::Shape& shape, std::span<const float> openness);
/// A mesh with a coarse copy.
engine::Mesh Packed(std::string name, const Prop& prop);

}  // namespace art::places
