#pragma once

#include <functional>
#include <initializer_list>

#include "engine/core/math.h"

namespace art::sculpt {

using engine::Vec3;

/// A box along the axes. One that was given no corners has no end.
struct Bounds {
  static constexpr float kFar = 1e4f;

  Vec3 low{-kFar};
  Vec3 high{kFar};

  Bounds Grown(float margin) const { return {low - margin, high + margin}; }
  Bounds With(const Bounds& other) const;
  Bounds Within(const Bounds& other) const;
  /// 0 for a point inside.
  float DistanceTo(Vec3 point) const;
};

/// A solid, given by the distance to its surface: negative inside.
struct Form {
  std::function<float(Vec3)> distance;
  Bounds bounds;

  float operator()(Vec3 point) const { return distance(point); }

  /// Turned about its own middle, in degrees.
  Form Turned(Vec3 degrees) const;
  /// Together with its reflection in x = 0. It must lie on the side of +x.
  Form Paired() const;
  /// With a surface that wanders in and out by `depth`, in bumps about `size` across.
  Form Ragged(float depth, float size) const;
  /// Only its skin, `thickness` thick.
  Form Shell(float thickness) const;
};

Form operator|(const Form& a, const Form& b);
Form operator&(const Form& a, const Form& b);
Form operator-(const Form& a, const Form& b);

/// A point on a limb and the limb's radius there.
struct Knot {
  Vec3 at;
  float radius;
};

Form Ball(Vec3 centre, float radius);
Form Egg(Vec3 centre, Vec3 radii);
/// A tapering capsule from each knot to the next.
Form Limb(std::initializer_list<Knot> knots);
/// A cone cut off flat at both knots.
Form Drum(Knot from, Knot to);
Form Brick(Vec3 centre, Vec3 halfSize, float rounding = 0);
/// A ring lying flat.
Form Hoop(Vec3 centre, float radius, float thickness);
/// A sheet stretched between three corners.
Form Web(Vec3 a, Vec3 b, Vec3 c, float thickness);
/// Everything on the side of `point` that `direction` points to.
Form Beyond(Vec3 point, Vec3 direction);
Form Above(float height);
Form Below(float height);
/// An endless slice through `centre`, `width` thick along `across`.
Form Band(Vec3 centre, Vec3 across, float width);

/// Patches about `size` across that fill roughly the share `cover` of all space.
Form Blotches(Vec3 size, float cover);

/// Smooth noise from -1 to 1, with about one bump to the unit.
float Noise(Vec3 point);

}  // namespace art::sculpt
