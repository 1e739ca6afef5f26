/*
 * Builds and takes apart rotations, and steps or blends values towards a target. Angles come in
 * and go out as degrees and become radians only around the trigonometry. Normalized gives zero for
 * very short vectors, and LookRotation relies on that to detect directions it cannot use.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

/// Rounding leaves a straight angle a hair below 0, which must not read back as nearly 360.
float WrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // So -90 reads as 270, while -0.0005 reads as 0.
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Mat4 Pose::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the rotated axes, which are the columns, applies scale before rotation, as Apply does.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) {
  // Returns `to` itself once it is within reach, so repeated steps arrive exactly and never
  // overshoot.
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : Vec3(0);
}

// The remainder is taken to the nearest multiple: from 350 to 10 is -340, which gives 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
         AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The length of the forward axis on the ground plane, near 0 when looking straight up or down.
  // Looking 30 degrees up gives x = 330.
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float x = WrapDegrees(std::atan2(-axes[2].y, level));
  // Looking straight up or down, y and z turn about the same line, and y takes all of the turn.
  if (level < 1e-3f) return {x, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {x, WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
          WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {1, 0, 0, 0};
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` gives no sideways direction when it is parallel to `forward`, so another axis takes its
  // place, chosen by z.x so that it is not parallel too.
  if (x == Vec3(0))
    x = std::abs(z.x) < 0.9f ? Normalized(Vec3(1, 0, 0) - z * z.x)
                             : Normalized(glm::cross(Vec3(0, 1, 0), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
