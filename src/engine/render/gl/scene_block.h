#pragma once

#include <string_view>

#include "engine/render/gl/handle.h"
#include "engine/render/gl/view.h"

namespace engine::gl {

/// What every shader knows about the camera and the light.
class SceneBlock {
 public:
  /// Its declaration in GLSL.
  static const std::string_view kSource;

  /// `toShadowMap` takes a point of the world to its place and depth in the sun's map.
  void Set(const View& view, const Mat4& toShadowMap);

 private:
  Buffer buffer_;
};

/// The light that falls on a surface of no particular slope, as a factor of its colour.
Vec3 AverageLight(const Lighting::Look& look);

}  // namespace engine::gl
