#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A picture that faces the camera and adds its light, as the halo of a lamp does.
class Glow : public Renderer {
 public:
  Sprite sprite;
  float size;
  /// About the line of sight, in degrees.
  float angle = 0;

  Glow(Sprite sprite, float size) : sprite(std::move(sprite)), size(size) {}

  void Paint(Canvas& canvas) const override;
  std::vector<Sprite> Sprites() const override { return {sprite}; }
};

/// A ribbon of light along its object's z, turned about that line to face the camera. The
/// picture's bottom is at the object.
class Beam : public Renderer {
 public:
  Sprite sprite;
  float length;
  float width;

  Beam(Sprite sprite, float length, float width)
      : sprite(std::move(sprite)), length(length), width(width) {}

  void Paint(Canvas& canvas) const override;
  std::vector<Sprite> Sprites() const override { return {sprite}; }
};

}  // namespace engine
