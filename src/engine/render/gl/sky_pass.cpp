/*
 * Draws the sky as a flat grid just short of the far plane, so the depth test leaves it where
 * nothing nearer was drawn. The constructor builds the grid and uploads one repeating cloud
 * picture; Draw picks the day or night program, turns the view into rays and the weather into
 * uniforms, and hands over to DrawGrid. The vertex shader works out the slowly changing colours at
 * the corners, and the fragment shader adds the sun or moon, stars and clouds. The models have to
 * be drawn before it, and the GL viewport already set.
 */
#include "engine/render/gl/sky_pass.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/gl/textures.h"

namespace engine::gl {
namespace {

constexpr uint32_t kColumns = 20, kRows = 24;

// The ray is passed on without normalising, because it is linear across the screen and so
// interpolates exactly; the fragment shader normalises it for each pixel.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform vec4 ahead, across, above;
out vec3 ray, clear, cloudLit, cloudShade;

void main() {
  gl_Position = vec4(corner, 0.999999, 1.0);
  ray = ahead.xyz + across.xyz * corner.x + above.xyz * corner.y;
  vec3 direction = normalize(ray);
  clear = SkyColour(direction);
  float near = 0.5 + 0.5 * dot(direction, towardSun);
  near *= near * near;
  cloudLit = mix(horizon * 1.06, sunGlow.rgb * 1.04, (0.22 + 0.7 * near) * (0.35 + 0.65 * sunGlow.a));
  vec3 dull = mix(zenith, horizon, 0.35);
  cloudShade = mix(mix(dull, vec3(dot(dull, vec3(0.33))), 0.4) * 0.8, clear, 0.3);
}
)";

// Cloud cover grows from nothing where the density equals weather.x to full 0.2 above it: a
// density of 0.18 against 0.08 is halfway, and gives 0.46 high in the sky. The dither stays within
// half a step of an 8-bit channel, enough to break up bands in the gradient.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D pattern;  // The clouds' slope in red and green, and their density in blue.
uniform vec4 weather;  // Where cloud begins in the noise, its drift, the stars, the disc's radius.
in vec3 ray, clear, cloudLit, cloudShade;
out vec4 colour;

#ifdef NIGHT
float Seas(vec2 onMoon) {
  vec4 x = vec4(-0.32, 0.2, 0.45, -0.2) - onMoon.x, y = vec4(0.3, 0.42, -0.02, -0.42) - onMoon.y;
  vec4 inside = max(1.0 - (x * x + y * y) * vec4(4.5, 9.0, 10.0, 12.0), 0.0);
  return min(dot(inside, inside), 0.8) + 0.25 * dot(onMoon, onMoon);
}

float Stars(vec3 direction) {
  vec2 place = direction.xz / (1.0 + abs(direction.y)) * 70.0;
  vec3 dice = fract(floor(place).xyx * vec3(0.1031, 0.1030, 0.0973));
  dice += dot(dice, dice.yxz + 33.33);
  dice = fract((dice.xxy + dice.yzz) * dice.zyx);
  vec2 away = fract(place) - 0.15 - 0.7 * dice.xy;
  return max(1.0 - dot(away, away) * 130.0, 0.0) * max(dice.z * dice.z * 1.8 - 0.9, 0.0);
}
#endif

void main() {
  vec3 direction = normalize(ray);
  float aloft = smoothstep(0.005, 0.13, direction.y);
  vec3 fromSun = direction - towardSun;
  float radii = length(fromSun) / weather.w;
  float disc = clamp((1.0 - radii) * 14.0, 0.0, 1.0) * smoothstep(0.0, 0.03, direction.y);
  vec3 sky = clear + sunGlow.rgb * (0.45 / (1.0 + 0.3 * radii * radii));
#ifdef NIGHT
  sky += Stars(direction) * weather.z * aloft * 1.3;
  float seas = Seas(vec2(fromSun.x * towardSun.z - fromSun.z * towardSun.x, fromSun.y) / weather.w);
  sky = mix(sky, mix(sunGlow.rgb, vec3(1.0), 0.8) * (1.04 - 0.24 * seas), disc);
#else
  sky = mix(sky, sunGlow.rgb * 0.5 + 0.62, disc);
#endif

  vec2 place = direction.xz / (abs(direction.y) + 0.16) * 0.17 + weather.y;
  vec3 cloud = textureLod(pattern, place, 0.0).rgb;
  float depth = cloud.b - weather.x;
  float lit = clamp(0.72 - dot(cloud.rg - 0.5, towardSun.xz) * 1.7 - depth * 1.7, 0.0, 1.0);
  float cover = smoothstep(0.0, 0.2, depth) * aloft * 0.92;
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
  colour = vec4(mix(sky, mix(cloudShade, cloudLit, lit), cover) + dither / 255.0, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass(Tally& tally)
    : tally_(tally),
      clouds_(Upload(Unit::Pattern, {CloudImage()}, GL_REPEAT)),
      grid_(sizeof(Vec2), {{2, GL_FLOAT, 0}}),
      day_(kVertexShader, kFragmentShader),
      night_(kVertexShader, kFragmentShader, "#define NIGHT") {
  std::vector<Vec2> corners;
  std::vector<uint32_t> indices;
  for (uint32_t row = 0; row <= kRows; ++row) {
    for (uint32_t column = 0; column <= kColumns; ++column) {
      // `above` is the corner one row up, 21 further on, so the first cell gives the triangles 0,
      // 21, 1 and 1, 21, 22. The last row and column have no cell beyond them and add corners
      // alone.
      const auto here = uint32_t(corners.size()), above = here + kColumns + 1;
      corners.push_back(Vec2(column, row) / Vec2(kColumns, kRows) * 2.f - 1.f);
      if (row < kRows && column < kColumns)
        indices.insert(indices.end(), {here, above, here + 1, here + 1, above, above + 1});
    }
  }
  grid_.SetVertices(corners);
  grid_.SetIndices(indices);
}

void SkyPass::Draw(const View& view) {
  constexpr float kClearAbove = 0.8f, kOvercastAbove = 0.08f;
  constexpr double kDriftPerSecond = 0.0012;
  const Lighting::Look& look = view.look;

  // Both programs share one source; the night one has the stars and the moon's markings compiled
  // in.
  Program& program = look.stars > 0 ? night_ : day_;
  program.Use();

  // Half the viewport's size in world units at a distance of 1, so that a corner at 1 or -1 gives
  // a ray through the picture's edge.
  const Vec2 half = view.viewport.Size() / 2.f / view.PixelsPerUnit(1);
  program.Set("ahead", {view.viewer.forward, 0});
  program.Set("across", {view.viewer.right * half.x, 0});
  program.Set("above", {view.viewer.up * half.y, 0});
  // Half-clouded weather starts cloud at a density of 0.44. The drift wraps at 1, about every 833
  // seconds, without a jump because the pattern repeats. The disc's radius is kept above zero
  // because the shader divides by it.
  program.Set("weather", {Lerp(kClearAbove, kOvercastAbove, look.clouds),
                          std::fmod(time::Now() * kDriftPerSecond, 1.0), look.stars,
                          std::max(glm::radians(look.sunDisc) / 2, 1e-6f)});

  SetScissor(view.viewport);
  DrawGrid();
}

void SkyPass::WarmUp() {
  for (const Program* program : {&day_, &night_}) {
    program->Use();
    DrawGrid();
  }
}

// Depths are tested but not written, and the mask is left off, so whatever next draws or clears
// depth has to turn it on again.
void SkyPass::DrawGrid() {
  Bind(Unit::Pattern, clouds_);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  grid_.Draw(0, 6 * kColumns * kRows, tally_);
}

}  // namespace engine::gl
