#pragma once

#include <array>
#include <optional>

#include "engine/render/canvas.h"
#include "engine/render/lighting.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// What one camera sees in one frame, and in what light. Pixels count from the bottom left.
struct View {
  Mat4 viewProjection;
  Canvas::Viewer viewer;
  Rect viewport;
  Lighting::Look look;

  View(const Camera& camera, const Rect& viewport);

  float Depth(Vec3 point) const { return glm::dot(point - viewer.position, viewer.forward); }
  Vec2 ToPixels(Vec3 point) const;
  float PixelsPerUnit(float depth) const;
  /// Whether any of a box may be in sight. `halfAxes` reach from its centre to its faces.
  bool Sees(Vec3 centre, const glm::mat3& halfAxes) const;
  /// The whole pixels that the ClipRects above `object` leave it.
  Rect ScissorFor(const GameObject& object) const;

 private:
  /// At a depth of 1, or at any for an orthographic camera.
  float pixelsPerUnit_;
  std::array<Vec4, 6> planes_;
};

void SetViewport(const Rect& pixels);
void SetScissor(const Rect& pixels);

}  // namespace engine::gl
