/*
 * Holds the GLSL that places, lights and shadows models. kSkinning goes in front of either vertex
 * shader and supplies `position` and Placement; its matrices hold rows, so the vector stands on
 * the left of each product. Light is worked out once a vertex and packed into three vec4s whose w
 * carries the grime's strength, u and v, so the vertex shader's outputs and the fragment shader's
 * inputs must change together. Two finished colours are needed because Develop bends the light,
 * and sun could not simply be added to shade afterwards. Names such as toShadowMap and
 * viewProjection must be declared ahead of this text.
 */
#pragma once

#include <string_view>

// INFLUENCES is the number of bones that move a vertex. SEE_THROUGH adds fading and dissolving.
// AWAY_FROM_LAMPS leaves out the light of lamps, for what none of them reaches.
namespace engine::gl {

/// Gives the vertex shaders below the function Placement.
inline constexpr std::string_view kSkinning = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 boneIndices;
layout(location = 2) in vec4 weights;
uniform mat3x4 bones[INFLUENCES == 0 ? 1 : MAX_BONES];

mat3x4 Placement() {
#if INFLUENCES == 0
  return bones[0];
#elif INFLUENCES == 1
  return bones[int(boneIndices.x)];
#elif INFLUENCES == 2
  ivec2 at = ivec2(boneIndices.xy);
  return bones[at.x] * weights.x + bones[at.y] * weights.y;
#else
  ivec4 at = ivec4(boneIndices);
  return bones[at.x] * weights.x + bones[at.y] * weights.y + bones[at.z] * weights.z +
         bones[at.w] * weights.w;
#endif
}
)";

/// Works out each vertex's finished colour twice, in the sun and out of it, which leaves a pixel
/// only to choose between them and to add its grime.
inline constexpr std::string_view kModelVertexShader = R"(
layout(location = 3) in vec4 restNormal;  // With the axis that the grime is projected along, less 1.
layout(location = 4) in vec4 paint;       // Its colour, and how open it is to the sky.
layout(location = 5) in vec4 surface;     // Gloss, glow, grime, tint.
uniform vec4 tint, wash;
uniform vec4 accents;  // Rim, flash, 1 for a model that ignores light, and the grime's repeats a metre.
out vec4 shaded;       // With the strength of the grime.
out vec4 sunlit;       // With the grime's u.
out vec4 inShadowMap;  // With the grime's v.

vec3 PointLights(vec3 world, vec3 normal) {
  vec4 x = lightX - world.x, y = lightY - world.y, z = lightZ - world.z;
  vec4 squared = x * x + y * y + z * z + 0.01;
  vec4 facing = (x * normal.x + y * normal.y + z * normal.z) * inversesqrt(squared);
  vec4 reach = max(1.0 - squared * lightFalloff, 0.0);
  return (lightColours * (max(facing * 0.8 + 0.2, 0.0) * reach * reach * reach)).rgb;
}

// Across the axis that the grime is projected along, and slanted, so that the noise's repeats do not
// line up with walls and rails.
vec2 GrimeUv() {
  float axis = restNormal.w;
  vec2 across = axis < -0.5 ? position.yz : axis < 0.5 ? position.zx : position.xy;
  return mat2(0.92, 0.39, -0.39, 0.92) * across * accents.w;
}

// From an amount of light to a colour of the screen, easing into white.
vec3 Develop(vec3 light) { return sqrt(light * 1.1 / (1.0 + 0.3 * light)); }

void main() {
  mat3x4 placement = Placement();
  vec3 world = vec4(position, 1.0) * placement;
  vec3 normal = normalize(vec4(restNormal.xyz, 0.0) * placement + 1e-9);
  gl_Position = viewProjection * vec4(world, 1.0);

  vec3 toEye = eye.xyz - world * eye.w;
  float range = length(toEye);
  toEye /= range;
  float frontal = clamp(dot(normal, toEye), 0.0, 1.0);
  float grazing = (1.0 - frontal) * (1.0 - frontal);
  float toSun = dot(normal, towardSun);
  float open = paint.a * (0.5 + 0.5 * paint.a);
  float gloss = surface.x, glow = max(surface.y, accents.z);

  vec3 base = paint.rgb * mix(vec3(1.0), tint.rgb, surface.w) * wash.rgb;
  vec3 albedo = base * base;
  vec3 ambient = mix(groundLight, skyLight, 0.5 + 0.5 * normal.y) * (0.85 + 0.35 * frontal);
  vec3 bounce = sunLight * (0.035 - 0.03 * toSun);
#ifdef AWAY_FROM_LAMPS
  vec3 lamps = vec3(0.0);
#else
  vec3 lamps = PointLights(world, normal);
#endif
  vec3 shade = albedo * ((ambient + bounce) * open + lamps * (0.4 + 0.6 * open));

  float mirrored = 2.0 * frontal * normal.y - toEye.y;
  vec3 surroundings = mix(groundLight * 0.4, skyLight, smoothstep(-0.15, 0.45, mirrored));
  vec3 sheen = 0.3 * base + 0.05;
  shade += (surroundings + 0.3 * lamps) * sheen * (gloss * open * (0.3 + 0.9 * grazing));
  vec3 rimLight = 0.5 * skyLight + sunLight * (0.1 + 0.35 * max(toSun + 0.3, 0.0));
  shade += rimLight * sheen * (accents.x * open * grazing * grazing * 3.0);

  float highlight = max(dot(normal, normalize(toEye + towardSun + 1e-6)), 0.0);
  highlight = highlight / (mix(10.0, 36.0, gloss) * (1.0 - highlight) + 1.0);
  float direct = clamp(toSun * 0.95 + 0.08, 0.0, 1.0) * (0.35 + 0.65 * paint.a);
  vec3 sun = sunLight * (albedo * direct + sheen * (highlight * highlight * gloss * 3.0 * min(direct * 4.0, 1.0)));

  // Haze thins with height, which leaves far peaks and chimneys standing out of it.
  float clarity = clamp(1.0 - (range - haze.x) * haze.y, 0.0, 1.0);
  float thick = (1.0 - clarity * sqrt(clarity)) * (1.0 - 0.3 * clamp(-toEye.y * 5.0, 0.0, 1.0));
  thick *= 1.0 - 0.6 * glow;
  float kept = (1.0 - thick) * (1.0 + 0.2 * accents.y);
  vec3 added = SkyColour(-toEye) * thick + base * (glow * kept) + vec3(0.11, 0.08, 0.06) * accents.y;
  kept *= 1.0 - glow;

  vec2 grimeUv = GrimeUv();
  shaded = vec4(Develop(shade) * kept + added, surface.z * 1.1 * (1.0 - thick) * (1.0 - glow));
  sunlit = vec4(Develop(shade + sun) * kept + added, grimeUv.x);
  inShadowMap = vec4((toShadowMap * vec4(world + normal * 0.07, 1.0)).xyz, grimeUv.y);
}
)";

// The shadow lookup gives the share of sun, from 0 for the shaded colour to 1 for the sunlit one.
// Grime is centred on 0: a noise of 0.5 changes nothing, and 0.7 at a strength of 0.5 brightens by
// a tenth. When see-through, `left` counts the edge widths by which a pixel lies above the burnt
// threshold. With a threshold of 0.5 and a width of 0.07, a pattern of 0.45 is discarded, 0.57 is
// charred dark and 0.69 keeps its full colour. The result is already multiplied by alpha, so
// blending must not scale the source colour again.
inline constexpr std::string_view kModelFragmentShader = R"(
uniform sampler2D noise;
uniform highp sampler2DShadow shadowMap;
in vec4 shaded, sunlit, inShadowMap;
out vec4 colour;

#ifdef SEE_THROUGH
uniform sampler2D pattern;
uniform vec4 burn;   // How far it has burnt, the width of the edge, and the pattern's offset.
uniform vec4 ember;  // The edge's colour, and the model's alpha.
#endif

void main() {
  vec2 uv = vec2(sunlit.w, inShadowMap.w);
  float grime = texture(noise, uv, -1.0).r - 0.5;
  vec3 lit = mix(shaded.rgb, sunlit.rgb, texture(shadowMap, inShadowMap.xyz));
  colour = vec4(lit + lit * (grime * shaded.w), 1.0);
#ifdef SEE_THROUGH
  float left = (texture(pattern, uv * 0.7 + burn.zw).g - burn.x) / burn.y;
  if (left < 0.0) discard;
  vec3 charred = colour.rgb * smoothstep(0.6, 2.6, left);
  vec3 hot = ember.rgb + max(0.6 - 1.6 * left, 0.0);
  colour = vec4(min(mix(hot, charred, smoothstep(0.4, 1.0, left)), 1.0), 1.0) * ember.a;
#endif
}
)";

// Needs kSkinning in front of it, so that a shadow bends with the same bones as its model.
// toShadowMap leads to texture coordinates from 0 to 1, which the last step stretches to the -1 to
// 1 of clip space, depth included: 0.75 becomes 0.5. With w at 1 there is no perspective. The
// model's own lookup uses the same matrix from a point 0.07 out along the normal, which helps to
// keep a surface from shadowing itself, so a change to the mapping must be made in both.
inline constexpr std::string_view kCasterVertexShader = R"(
void main() {
  gl_Position = vec4((toShadowMap * vec4(vec4(position, 1.0) * Placement(), 1.0)).xyz * 2.0 - 1.0, 1.0);
}
)";

// Only depth is wanted, and that is written without any colour output. Nothing is discarded here,
// so a caster drawn with it throws a whole shadow, without the holes of a dissolving model.
inline constexpr std::string_view kCasterFragmentShader = "void main() {}";

}  // namespace engine::gl
