/*
 * Geometry helpers that find the ground below a position, turn an object without tilting it and
 * move it at a height set by the caller.
 */
#include "enemies/surroundings.h"

#include "engine/scene/scene.h"

namespace game {

using engine::Ref;
using engine::Vec3;

Ref<engine::Collider> TaggedCollider(std::string_view tag) {
  const auto object = engine::FindWithTag(tag);
  return object ? object->Get<engine::Collider>() : nullptr;
}

std::optional<Vec3> PointBelow(Vec3 position, Ref<engine::Collider> surface, float rayLength) {
  // The ray's length includes this start, so a length of 5 reaches 3 m below the position.
  constexpr float kRayStart = 2;
  if (!surface) return {};
  const auto hit = surface->Raycast({position + engine::kUp * kRayStart, -engine::kUp}, rayLength);
  if (!hit) return {};
  return hit->point;
}

void FaceLevel(engine::GameObject& object, Vec3 point) {
  point.y = object.Position().y;
  // A point at the object's own position gives no direction to look in.
  if (point != object.Position()) object.LookAt(point);
}

void Fly(engine::GameObject& object, Vec3 direction, float distance, float height) {
  const Vec3 moved = object.Position() + object.Rotation() * direction * distance;
  object.SetPosition({moved.x, height, moved.z});
}

}  // namespace game
