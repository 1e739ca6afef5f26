#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/roster.h"

namespace engine {

/// Looks along its object's z and fills the screen. Disabling it leaves its projections usable.
class Camera : public Rostered<Camera> {
 public:
  enum class Clear { Sky, Color, DepthOnly };

  bool orthographic = false;
  /// From bottom to top, in degrees.
  float fieldOfView = 60;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 384;
  float nearPlane = 0.1f;
  float farPlane = 1000;
  LayerMask layers = kWorldMask;
  /// Higher is drawn later, and is offered the pointer first.
  int order = 0;
  Clear clear = Clear::Sky;
  Color background = kBlack;

  /// The live cameras in drawing order.
  static std::vector<Camera*> InOrder();
  /// The live camera tagged "MainCamera", or else the first to be drawn.
  static Ref<Camera> Main();
  /// The last live camera to draw `layer`.
  static Ref<Camera> Seeing(Layer layer);

  /// The viewport runs from 0 to 1 and the screen in pixels, both from the bottom left. In either,
  /// z is the depth in front of the camera.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// Starts on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;

 private:
  /// Half the width and height that it sees at `depth`.
  Vec2 HalfExtent(float depth) const;
};

}  // namespace engine
