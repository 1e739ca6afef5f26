#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"

namespace engine {

/// One kind of particle: when it is thrown, how it flies and what it looks like.
struct Emitter {
  /// Each particle draws its own value from between the two.
  struct Between {
    float low = 0, high = low;
  };
  enum class Facing {
    Camera,
    /// As Camera, but never turned.
    Upright,
    /// Its picture's top points the way it flies.
    Flight,
    /// Lying level, as a ring on the ground does.
    Ground,
  };

  /// Each particle takes one of them.
  std::vector<Sprite> sprites;

  /// So many at once, `delay` seconds after Play, and then `rate` a second for `duration` seconds,
  /// or until Stop if that is 0.
  int burst = 0;
  float rate = 0;
  float delay = 0;
  float duration = 0;
  Between life{1};

  /// They start inside a box of this size about `offset`, in the object's space.
  Vec3 offset{0};
  Vec3 box{0};
  /// They leave within `spread` degrees of `direction`; 180 is every way.
  Vec3 direction{0, 1, 0};
  float spread = 0;
  Between speed;
  /// In the world: gravity, wind and rising heat.
  Vec3 acceleration{0};
  /// The share of its speed that it loses in a second, compounded.
  float drag = 0;
  /// How far it wanders from its path.
  float sway = 0;
  /// They move with the object, in place of being left behind in the world.
  bool follows = false;

  Facing facing = Facing::Camera;
  Between size{1};
  /// How many times its first size it ends up. Most of the change comes early.
  float growth = 1;
  /// Its height over its width.
  float stretch = 1;
  /// At most so many degrees a second, either way.
  float spin = 0;

  Color color = kWhite;
  Color endColor = color;
  /// At 0 it takes the scene's light and hides what is behind it; at 1 it only adds its own.
  float glow = 0;
  /// The shares of its life over which it appears and disappears.
  float fadeIn = 0;
  float fadeOut = 0.5f;
};

}  // namespace engine
