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

  /// Laid out as the block in kSource.
  struct Values {
    Mat4 viewProjection, toShadowMap;
    Vec4 eye, towardSun, sunLight, skyLight, groundLight, zenith, horizon, sunGlow, haze;
    Mat4 lightPlaces{0}, lightColours{0};
  };

  /// `toShadowMap` takes a point of the world to its place and depth in the sun's map.
  void Set(const View& view, const Mat4& toShadowMap) { Set(ValuesFor(view, toShadowMap)); }
  void Set(const Values& values);
  /// Reads the scene's lamps.
  static Values ValuesFor(const View& view, const Mat4& toShadowMap);

 private:
  Buffer buffer_;
};

/// The light that falls on a surface of no particular slope, as a factor of its colour.
Vec3 AverageLight(const Lighting::Look& look);

}  // namespace engine::gl
