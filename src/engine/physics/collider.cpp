/*
 * Finds where rays meet colliders. Collider::Raycast carries the ray into the shape's space, has
 * the shape's Cross find the entry, then checks range and clipping and carries the normal back to
 * the world. The free Raycast does this over the roster, shortening the reach to the nearest hit
 * so far.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/clip_rect.h"

namespace engine {
namespace {

/// A ray that runs level with the ground is followed no further than this.
constexpr float kLongestGroundRay = 500;

/// Where a line enters the ball of `radius` about the origin; negative if that is behind its start.
template <class Vector>
std::optional<float> EnterBall(Vector start, Vector direction, float radius) {
  // The smaller root of a quadratic whose b is half the usual one. From 5 away, heading straight
  // at a ball of radius 1, b is -5 and the discriminant 1, which gives 4.
  const float a = glm::dot(direction, direction);
  const float b = glm::dot(start, direction);
  const float discriminant = b * b - a * (glm::dot(start, start) - radius * radius);
  // In the flat case a is 0 for a vertical ray, and the division below would fail.
  if (a == 0 || discriminant < 0) return std::nullopt;
  return (-b - std::sqrt(discriminant)) / a;
}

}  // namespace

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  const Pose& pose = Owner()->WorldPose();
  const Ray unit{ray.origin, Normalized(ray.direction)};
  // A scale of 0 on one axis would be divided by below.
  const bool isCollapsed = pose.scale.x * pose.scale.y * pose.scale.z == 0;
  if (!IsLive() || isCollapsed || unit.direction == Vec3(0)) return std::nullopt;

  // The direction is scaled with the shape, so distances along it stay the world's.
  const Ray local{pose.Unapply(unit.origin),
                  glm::conjugate(pose.rotation) * unit.direction / pose.scale};
  const auto crossing = Cross(local, maxDistance);
  // Written as a negation so that a distance that is not a number is refused too.
  if (!crossing || !(crossing->distance >= 0 && crossing->distance <= maxDistance))
    return std::nullopt;

  const Vec3 point = unit.At(crossing->distance);
  const auto visible = ClipRect::Around(*Owner());
  if (visible && !visible->Contains(point)) return std::nullopt;
  // Dividing by the scale keeps the normal square to a stretched surface: with x doubled, (1, 1,
  // 0) turns to (0.5, 1, 0) before it is normalized.
  return RaycastHit{this, Owner(), point,
                    Normalized(pose.rotation * (crossing->normal / pose.scale)),
                    crossing->distance};
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : Collider::Roster()) {
    if (!(layers & MaskOf(collider->Owner()->GetLayer()))) continue;
    const auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance);
    if (!hit) continue;
    // The reach includes the nearest distance itself, so an equal hit gets this far and the serial
    // decides, whatever the roster's order.
    const bool losesTie = nearest && hit->distance == nearest->distance &&
                          collider->Serial() < nearest->collider->Serial();
    if (!losesTie) nearest = hit;
  }
  return nearest;
}

// Narrows the line to the stretch that lies between all three pairs of faces: the latest entry and
// the earliest exit.
std::optional<Collider::Crossing> BoxCollider::Cross(const Ray& local, float) const {
  const Vec3 start = local.origin - centre;
  const Vec3 half = glm::abs(size) / 2.f;
  Crossing entry{-kAnyDistance, Vec3(0)};
  float exit = kAnyDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float speed = local.direction[axis];
    if (speed == 0) {
      // Parallel to this pair of faces, the line is between them all along or never.
      if (std::abs(start[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float facing = speed > 0 ? -1.f : 1.f;
    const float in = (facing * half[axis] - start[axis]) / speed;
    exit = std::min(exit, (-facing * half[axis] - start[axis]) / speed);
    if (in > entry.distance) {
      entry = {in, Vec3(0)};
      entry.normal[axis] = facing;
    }
  }
  // Equality has to pass, as a flat box is entered and left at the same distance.
  if (entry.distance > exit) return std::nullopt;
  return entry;
}

std::optional<Collider::Crossing> CapsuleCollider::Cross(const Ray& local, float) const {
  const Ray ray{local.origin - centre, local.direction};
  // A height under two radii leaves no core, so the shape is a ball. SphereCollider relies on this
  // with its height of 0.
  const float halfCore = std::max(height / 2 - radius, 0.f);

  // It is convex, so the line enters it where it first enters any of its three parts.
  float distance = kAnyDistance;
  for (float end : {-halfCore, halfCore}) {
    const auto cap = EnterBall(ray.origin - kUp * end, ray.direction, radius);
    distance = std::min(distance, cap.value_or(kAnyDistance));
  }
  const auto side =
      EnterBall(Vec2(ray.origin.x, ray.origin.z), Vec2(ray.direction.x, ray.direction.z), radius);
  // The side counts only between the centres of the caps; past them the caps answer.
  if (side && std::abs(ray.At(*side).y) <= halfCore) distance = std::min(distance, *side);
  if (distance == kAnyDistance) return std::nullopt;

  const Vec3 point = ray.At(distance);
  // The normal points away from the nearest point of the core. Its length does not matter, since
  // Raycast normalizes it.
  return Crossing{distance, point - kUp * std::clamp(point.y, -halfCore, halfCore)};
}

GroundCollider::GroundCollider(HeightField field) : field_(std::move(field)) {
  if (field_.heights.empty()) return;
  lowest_ = std::ranges::min(field_.heights);
  highest_ = std::ranges::max(field_.heights);
}

std::optional<Collider::Crossing> GroundCollider::Cross(const Ray& local, float maxDistance) const {
  const auto clearance = [&](float distance) {
    const Vec3 point = local.At(distance);
    return point.y - field_.At(point.x, point.z);
  };
  if (clearance(0) < 0) return std::nullopt;

  // Only the stretch between the highest and the lowest ground has to be walked.
  constexpr float kMargin = 0.01f;
  const float fall = -local.direction.y;
  float from = 0;
  float end = std::min(maxDistance, kLongestGroundRay);
  if (fall > 0) {
    // From a height of 10, falling 0.5 per unit over ground between 0 and 4, the walk runs from
    // 11.98 to 20.02.
    from = std::max((local.origin.y - highest_ - kMargin) / fall, 0.f);
    end = std::min(end, (local.origin.y - lowest_ + kMargin) / fall);
  } else if (fall < 0) {
    // A rising ray can stop at the highest ground. If it starts above that, the end is negative
    // and the loop never runs.
    end = std::min(end, (local.origin.y - highest_) / fall);
  }

  // Half a grid cell, measured level. A vertical ray gets an infinite step and reaches the end in
  // one go.
  const float step = field_.spacing / 2 / glm::length(Vec2(local.direction.x, local.direction.z));
  for (float above = clearance(from); from < end;) {
    const float to = std::min(from + step, end);
    const float next = clearance(to);
    if (next < 0) {
      // Takes the ground as straight within the step: 0.3 above and then 0.1 below puts the hit at
      // three quarters.
      const float distance = Lerp(from, to, above / (above - next));
      const Vec3 p = local.At(distance);
      const float d = field_.spacing / 2;
      return Crossing{distance,
                      {field_.At(p.x - d, p.z) - field_.At(p.x + d, p.z), 2 * d,
                       field_.At(p.x, p.z - d) - field_.At(p.x, p.z + d)}};
    }
    from = to;
    above = next;
  }
  return std::nullopt;
}

}  // namespace engine
