/*
 * Turns a view's camera, sky and lamps into the one uniform block that the shaders read, and
 * uploads it. ValuesFor touches no graphics state, so a block can be worked out on one thread and
 * handed to Set on another. AverageLight boils the same sky and sun colours down to a single
 * factor, with the same squared arithmetic.
 */
#include "engine/render/gl/scene_block.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine::gl {
namespace {

constexpr size_t kPointLights = 4;

// Light adds up as the squares of screen colours, and these say how much of it each source gives.
constexpr float kSunStrength = 1.5f;
constexpr float kAmbientStrength = 2.1f;
constexpr float kPointStrength = 2.5f;

using Values = SceneBlock::Values;

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }
// Half grey at a strength of 2 gives 0.5 * 0.5 * 2 = 0.5.
Vec3 Energy(Color color, float strength) { return Channels(color) * Channels(color) * strength; }

void AddPointLights(const View& view, Values& values) {
  std::vector<const PointLight*> lights;
  for (const PointLight* light : PointLight::Roster()) {
    if (light->intensity > 0 && light->range > 0 &&
        view.Sees(light->Owner()->Position(), glm::mat3(light->range))) {
      lights.push_back(light);
    }
  }
  // Strongest at the viewer first: intensity 2 and range 10 score 2 at no distance, and 2 * 10 /
  // (10 + 10) = 1 at a distance of 10. The serial settles ties, so equal lamps do not swap places
  // from frame to frame.
  std::ranges::sort(lights, std::greater(), [&](const PointLight* light) {
    const float distance = glm::distance(light->Owner()->Position(), view.viewer.position);
    return std::pair(light->intensity * light->range / (light->range + distance), light->Serial());
  });

  // Slots without a lamp keep the zeros of Values, and so a black light.
  for (size_t i = 0; i < std::min(lights.size(), kPointLights); ++i) {
    const PointLight& light = *lights[i];
    values.lightPlaces[int(i)] = {light.Owner()->Position(), 1 / (light.range * light.range)};
    values.lightColours[int(i)] = {Energy(light.color, light.intensity * kPointStrength), 0};
  }
  // Each row then holds one coordinate of all four, and the shader works on them side by side.
  values.lightPlaces = glm::transpose(values.lightPlaces);
}

}  // namespace

// The members stand in the order of Values, where each vec3 is a Vec4, since std140 starts every
// one of these on a fresh 16 bytes. A change to one has to be made in the other. In SkyColour,
// `low` falls from 1 at the horizon to 1 / 30 straight up, where the zenith's colour is nearly all
// that is left.
const std::string_view SceneBlock::kSource = R"(
layout(std140) uniform Scene {
  mat4 viewProjection;
  mat4 toShadowMap;
  vec4 eye;  // For an orthographic camera, the direction toward it, with w 0.
  vec3 towardSun, sunLight, skyLight, groundLight, zenith, horizon;
  vec4 sunGlow;  // Its colour and its strength.
  vec4 haze;     // Where it starts, and one over the distance in which it thickens.
  vec4 lightX, lightY, lightZ, lightFalloff;
  mat4 lightColours;
};

vec3 SkyColour(vec3 direction) {
  float height = max(direction.y, 0.0);
  float low = 1.0 / (1.0 + height * (3.0 + 26.0 * height));
  float near = max(dot(direction, towardSun), 0.0);
  near *= near;
  float wide = near * near, tight = wide * wide;
  tight *= tight;
  float glow = wide * (0.12 + 0.4 * low) + 0.3 * tight + 0.25 * tight * tight * tight;
  return mix(mix(zenith, horizon, low), sunGlow.rgb, glow * sunGlow.a);
}
)";

SceneBlock::Values SceneBlock::ValuesFor(const View& view, const Mat4& toShadowMap) {
  const Lighting::Look& look = view.look;
  const Canvas::Viewer& viewer = view.viewer;
  // Haze from 10 to 30 is stored as 10 and 1 / 20. A span below 1 counts as 1, which also keeps an
  // empty one from dividing by zero.
  Values values{
      .viewProjection = view.viewProjection,
      .toShadowMap = toShadowMap,
      .eye = viewer.orthographic ? Vec4(-viewer.forward, 0) : Vec4(viewer.position, 1),
      .towardSun = {look.towardSun, 0},
      .sunLight = {Energy(look.sun, kSunStrength), 0},
      .skyLight = {Energy(look.skyAmbient, kAmbientStrength), 0},
      .groundLight = {Energy(look.groundAmbient, kAmbientStrength), 0},
      .zenith = {Channels(look.zenith), 0},
      .horizon = {Channels(look.horizon), 0},
      .sunGlow = {Channels(look.sun), look.sunGlow},
      .haze = {look.hazeStart, 1 / std::max(look.hazeEnd - look.hazeStart, 1.f), 0, 0},
  };
  if (!viewer.orthographic) AddPointLights(view, values);
  return values;
}

void SceneBlock::Set(const Values& values) {
  // Fresh storage each time: a software driver would otherwise wait, before writing, for every
  // picture already handed to its pixel threads that read the block's last values.
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(Values), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(Values), &values);
  // Blocks read binding point 0 unless told otherwise, so no program has to be pointed at it.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_);
}

Vec3 AverageLight(const Lighting::Look& look) {
  constexpr float kSkyShare = 0.8f, kSunShare = 0.35f;
  const Vec3 energy = Energy(look.skyAmbient, kAmbientStrength * kSkyShare) +
                      Energy(look.sun, kSunStrength * kSunShare);
  // The root leads back from energy to a factor of screen colour: 0.25 becomes 0.5. Strong light
  // is cut off at 1.
  return glm::min(glm::sqrt(energy), Vec3(1));
}

}  // namespace engine::gl
