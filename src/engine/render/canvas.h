#pragma once

#include "engine/core/math.h"

namespace engine {

struct Picture;
struct TextLayout;

/// Four corners in the world.
struct Quad {
  Vec3 bottomLeft, bottomRight, topLeft, topRight;

  /// `across` and `up` reach from the centre to the edges.
  static Quad Around(Vec3 centre, Vec3 across, Vec3 up) {
    return {centre - across - up, centre + across - up, centre - across + up, centre + across + up};
  }
  /// A rectangle of the x-y plane of `pose`.
  static Quad On(const Pose& pose, const Rect& rect) {
    const Vec2 half = rect.Size() / 2.f;
    return Around(pose.Apply({rect.Centre(), 0}), pose.rotation * Vec3(half.x * pose.scale.x, 0, 0),
                  pose.rotation * Vec3(0, half.y * pose.scale.y, 0));
  }
};

/// A colour already multiplied by its alpha. With `glow` 1 it only adds light to what is behind.
inline Vec4 Ink(Color color, float glow = 0) {
  return {Vec3(color.r, color.g, color.b) * color.a, color.a * (1 - glow)};
}

/// Takes the flat pieces that one camera sees, from far to near.
class Canvas {
 public:
  struct Viewer {
    Vec3 position, right, up, forward;
    bool orthographic;

    /// The direction in which it sees `point`.
    Vec3 Toward(Vec3 point) const { return orthographic ? forward : Normalized(point - position); }
    /// A quad that covers the same pixels from up to `distance` nearer, clear of what it touches.
    Quad Nearer(const Quad& quad, float distance) const;
  };

  virtual const Viewer& GetViewer() const = 0;
  /// The scene's light on something that faces no way in particular, as smoke does.
  virtual Vec3 Daylight() const = 0;
  /// How much of something at `point` shows through the haze, from 1 to 0.
  virtual float Clarity(Vec3 point) const = 0;

  /// `part` is the piece of the picture to show, from 0, 0 at its bottom left to 1, 1.
  virtual void AddPicture(const Picture& picture, const Quad& quad, Vec4 ink,
                          const Rect& part = {Vec2(0), Vec2(1)}) = 0;
  virtual void AddFill(const Quad& quad, Vec4 ink) = 0;
  /// Round, and fading toward its edge.
  virtual void AddBlob(const Quad& quad, Vec4 ink) = 0;
  virtual void AddText(const TextLayout& layout, const Pose& pose, Color fill, Color outline) = 0;

 protected:
  ~Canvas() = default;
};

}  // namespace engine
