#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/physics/height_field.h"
#include "engine/scene/game_object.h"
#include "engine/scene/roster.h"

namespace engine {

class Collider;

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
  Ref<Collider> collider;
  /// The collider's own object.
  Ref<GameObject> object;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// A shape that rays can hit, in its object's own space. A ray that starts inside it misses, and
/// so does one that meets it where a ClipRect above it hides it.
class Collider : public Rostered<Collider> {
 public:
  /// Against this collider alone. The ray's direction may be of any length.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance);
  /// The middle of the shape, in the world.
  virtual Vec3 WorldCentre() const = 0;

 protected:
  struct Crossing {
    /// In lengths of the ray's direction.
    float distance;
    Vec3 normal;
  };
  virtual std::optional<Crossing> Cross(const Ray& local, float maxDistance) const = 0;
};

/// The nearest hit among the live colliders on `layers`; of two as near, the one made later.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance,
                                  LayerMask layers = kWorldMask);

class BoxCollider : public Collider {
 public:
  /// May be flat, as buttons are.
  Vec3 size;
  Vec3 centre;

  explicit BoxCollider(Vec3 size, Vec3 centre = Vec3(0)) : size(size), centre(centre) {}
  Vec3 WorldCentre() const override { return Owner()->WorldPose().Apply(centre); }

 private:
  std::optional<Crossing> Cross(const Ray& local, float maxDistance) const override;
};

/// Upright. The height includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius;
  float height;
  Vec3 centre;

  CapsuleCollider(float radius, float height, Vec3 centre = Vec3(0))
      : radius(radius), height(height), centre(centre) {}
  Vec3 WorldCentre() const override { return Owner()->WorldPose().Apply(centre); }

 private:
  std::optional<Crossing> Cross(const Ray& local, float maxDistance) const override;
};

class SphereCollider : public CapsuleCollider {
 public:
  explicit SphereCollider(float radius, Vec3 centre = Vec3(0))
      : CapsuleCollider(radius, 0, centre) {}
};

/// Endless ground, hit from above.
class GroundCollider : public Collider {
 public:
  explicit GroundCollider(HeightField field = {});
  Vec3 WorldCentre() const override { return Owner()->Position(); }

 private:
  std::optional<Crossing> Cross(const Ray& local, float maxDistance) const override;

  HeightField field_;
  float lowest_ = 0;
  float highest_ = 0;
};

}  // namespace engine
