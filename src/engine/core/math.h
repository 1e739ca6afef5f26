#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// A colour as it looks on the screen, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
};

/// Scales, then rotates, then moves.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
  Vec3 Unapply(Vec3 point) const { return glm::conjugate(rotation) * (point - position) / scale; }
  Mat4 Matrix() const;
};

/// `child` as seen from outside `parent`. Scale stays along the child's own axes: nothing shears.
inline Pose operator*(const Pose& parent, const Pose& child) {
  return {parent.Apply(child.position), parent.rotation * child.rotation,
          parent.scale * child.scale};
}

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Every Lerp holds `t` between 0 and 1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Color Lerp(Color from, Color to, float t);
// Inline, since animation blends every bone of every character with them each frame.
inline Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}
inline Pose Lerp(const Pose& from, const Pose& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
          Lerp(from.scale, to.scale, t)};
}
Quat Slerp(Quat from, Quat to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Of length 1, or zero when `v` is too short to have a direction.
Vec3 Normalized(Vec3 v);

/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The angles that Euler takes, each from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace engine
