#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/collider.h"

namespace game {

/// The collider of the object with that tag; empty if the scene has none.
engine::Ref<engine::Collider> TaggedCollider(std::string_view tag);

/// Where a ray, cast down from 2 m above `position`, meets `surface`. An empty one is never met.
std::optional<engine::Vec3> PointBelow(engine::Vec3 position, engine::Ref<engine::Collider> surface,
                                       float rayLength = 5);

/// Turns `object` about the vertical until it faces `point`, unless that is straight above or
/// below.
void FaceLevel(engine::GameObject& object, engine::Vec3 point);

/// Moves `object` along `direction`, given in its own space, and then puts it at `height`.
void Fly(engine::GameObject& object, engine::Vec3 direction, float distance, float height);

}  // namespace game
