#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace engine {

/// A picture in its object's x-y plane. Flat things are drawn from far to near, and at the same
/// depth in the order in which they were made.
class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  /// Zero for the picture's natural size. A picture with a border stretches only inside it.
  Vec2 size{0};
  /// Where the object is on the picture, from 0, 0 at the bottom left to 1, 1.
  Vec2 pivot{0.5f};
  /// Fits the picture inside `size` in place of stretching it.
  bool keepAspect = false;
  /// With no picture, fills `size` with the plain colour.
  bool solid = false;
  /// Adds its light to what is behind it.
  bool additive = false;

  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite, Vec2 size = Vec2(0))
      : sprite(std::move(sprite)), size(size) {}

  /// What it covers, in its object's space.
  Rect Bounds() const;

  void Paint(Canvas& canvas) const override;
  std::vector<Sprite> Sprites() const override { return {sprite}; }
};

}  // namespace engine
