/*
 * Computes the height of the land at a place and paints the map sheet from it, pixel by pixel. A
 * height is a sum of smooth hills, basins and noise that then sinks towards the rivers; tint,
 * contours and shading follow from height and slope. PaintTerrain joins two coordinate systems:
 * wear is placed on the sheet itself, while the land is sampled with the map's offset added.
 */
#include "art/kit/terrain.h"

#include <array>
#include <cmath>
#include <utility>

#include <glm/gtc/noise.hpp>

#include "scenes/kit/measures.h"

namespace art::svg::desk {
namespace {

using game::kit::kMapDrop;
using game::kit::kMapHeight;
using game::kit::kMapOffset;
using game::kit::kMapWidth;
using glm::vec2;
using glm::vec3;

constexpr float kContourStep = 0.055f;
constexpr float kFoldPitch = 410;

// A bell-shaped hill, or a basin if the height is negative. One reach from the centre it has
// dropped to 1/e, about 0.37, of its height.
struct Swell {
  vec2 centre;
  vec2 reach;
  float height;
};
constexpr std::array<Swell, 8> kSwells = {{{{-680, -400}, {330, 330}, -1.05f},
                                           {{-900, -80}, {190, 200}, -0.5f},
                                           {{1170, 380}, {330, 230}, -0.9f},
                                           {{-520, 330}, {250, 170}, 0.62f},
                                           {{-130, 370}, {200, 130}, 0.42f},
                                           {{640, 120}, {170, 230}, 0.62f},
                                           {{900, -300}, {260, 160}, 0.55f},
                                           {{40, -360}, {200, 100}, 0.35f}}};

float DistanceToRivers(vec2 place) {
  float nearest = kMapWidth;
  for (const Course& river : Rivers()) {
    for (size_t i = 1; i < river.size(); ++i) {
      const vec2 along = river[i] - river[i - 1];
      const vec2 off = place - river[i - 1];
      // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0) with the place
      // (13, 4), 1.3 becomes 1 and the distance is 5. Neighbouring points of a course must differ,
      // or this divides zero by zero.
      const float share = glm::clamp(glm::dot(off, along) / glm::dot(along, along), 0.f, 1.f);
      nearest = std::min(nearest, glm::length(off - along * share));
    }
  }
  return nearest;
}

vec3 Tint(float height) {
  if (height < 0)
    return glm::mix(vec3(150, 172, 160), vec3(88, 121, 128), glm::smoothstep(0.f, 0.45f, -height));
  static constexpr std::array<vec3, 6> kTints = {{{176, 176, 120},
                                                  {198, 188, 132},
                                                  {208, 186, 130},
                                                  {194, 158, 104},
                                                  {168, 126, 86},
                                                  {214, 198, 168}}};
  // The cap keeps int(band) + 1 within the six tints. A height of 0.5 gives 2.4, which is 60% of
  // tint 2 and 40% of tint 3.
  const float band = std::min(height * 4.8f, 4.999f);
  return glm::mix(kTints[int(band)], kTints[int(band) + 1], glm::fract(band));
}

/// How much of a pixel a line `width` pixels wide covers, at every whole value of `level`.
float Lined(float level, float changePerPixel, float width) {
  const float pixelsAway = std::abs(level - std::round(level)) / std::max(changePerPixel, 1e-5f);
  return glm::clamp(width / 2 + 0.5f - pixelsAway, 0.f, 1.f);
}

vec3 Printed(float height, vec2 slope, float pixelsPerUnit) {
  const float change = glm::length(slope) / pixelsPerUnit;
  vec3 colour = Tint(height);
  if (height < 0) {
    const float ripple = std::sqrt(-height);
    // The derivative of 11 * sqrt(-height) has the size 5.5 / sqrt(-height). It turns the change
    // in height into a change in level, which keeps the ripples one pixel wide.
    const float ripples = Lined(ripple * 11, change * 5.5f / ripple, 1);
    colour = glm::mix(colour, vec3(52, 84, 96),
                      ripples * 0.45f * (1 - glm::smoothstep(0.1f, 0.6f, ripple)));
  } else {
    // Ground that rises to the lower right faces the top left and is lightened, by at most 16%;
    // the opposite slope darkens by up to 30%.
    colour *= 1 + glm::clamp((slope.x + slope.y) * 21, -0.3f, 0.16f);
    const float level = height / kContourStep;
    const bool bold = std::lround(level) % 4 == 0;
    colour =
        glm::mix(colour, vec3(110, 72, 36),
                 Lined(level, change / kContourStep, bold ? 1.3f : 0.8f) * (bold ? 0.5f : 0.3f));
  }
  // Lined also marks height 1, so without the limit of 0.4 high peaks would get a coastline.
  const float coast = std::abs(height) < 0.4f ? Lined(height, change, 2.2f) : 0;
  return glm::mix(colour, vec3(44, 52, 50), coast * 0.9f);
}

/// The light and shade of a crease, `away` from it.
float Crease(float away) {
  return 1 + std::copysign(0.06f, away) * std::exp(-std::abs(away) / 26) -
         0.13f * std::exp(-away * away / 1.5f);
}

/// Folds, stains and a grimy rim.
vec3 Aged(vec3 colour, vec2 onSheet) {
  const float wander = Patches(onSheet, 60) * 0.8f;
  // remainder gives the signed distance to the nearest fold, from -205 to 205, and the sign tells
  // Crease which side is light. Upright folds lie at x -130 and at steps of 410 from it; a single
  // one runs across.
  colour *= Crease(std::remainder(onSheet.x + 130 + wander, kFoldPitch)) *
            Crease(onSheet.y + kMapDrop - 12 + wander);
  const vec2 toRim = vec2(kMapWidth, kMapHeight) / 2.f - glm::abs(onSheet);
  const float grime =
      std::exp(-std::min(toRim.x, toRim.y) / 70) * 0.6f +
      glm::smoothstep(0.1f, 1.f, Patches(onSheet + 900.f, 230) + 0.25f * Patches(onSheet, 31)) *
          0.16f;
  return colour * glm::mix(vec3(1), vec3(0.58f, 0.44f, 0.28f), grime);
}

}  // namespace

// Built once, on the first call, since HeightAt walks it for every sample. The second course ends
// on the first one's point (-160, 10), so the two must move together to stay joined.
const std::vector<Course>& Rivers() {
  static const std::vector<Course> rivers = {
      {{-60, 430},
       {-95, 300},
       {-70, 200},
       {-135, 110},
       {-160, 10},
       {-235, -70},
       {-255, -190},
       {-340, -270},
       {-450, -300}},
      {{560, -40}, {450, -10}, {340, -50}, {210, -30}, {90, 0}, {-40, -40}, {-160, 10}},
      {{690, -430}, {640, -290}, {730, -150}, {850, -50}, {860, 90}, {930, 200}, {1010, 290}},
      {{-560, 230}, {-600, 120}, {-570, 20}, {-630, -70}, {-660, -170}}};
  return rivers;
}

float Patches(vec2 place, float size) { return glm::simplex(place / size); }

float HeightAt(vec2 place) {
  float height = 0.27f;
  for (const Swell& swell : kSwells) {
    const vec2 away = (place - swell.centre) / swell.reach;
    height += swell.height * std::exp(-glm::dot(away, away));
  }
  const float roughness = 0.06f + 0.2f * std::max(height - 0.15f, 0.f);
  height += roughness * (Patches(place, 260) + 0.55f * Patches(place + 50.f, 115) +
                         0.24f * Patches(place, 52) + 0.08f * Patches(place, 23));
  constexpr float kValleyFloor = 0.09f;
  const float valley = std::exp(-std::pow(DistanceToRivers(place) / 46, 2.f));
  // On a river, three quarters of the height above the valley floor is taken away, so 0.49 becomes
  // 0.19. Ground already below the floor, the sea included, is left as it is.
  return height - 0.75f * valley * std::max(height - kValleyFloor, 0.f);
}

engine::Image PaintTerrain(float pixelsPerUnit) {
  engine::Image image(kMapWidth * pixelsPerUnit, kMapHeight * pixelsPerUnit);
  auto onSheet = [&](int x, int y) {
    return vec2(x, y) / pixelsPerUnit - vec2(kMapWidth, kMapHeight) / 2.f;
  };
  auto heightsOfRow = [&](int y) {
    std::vector<float> row;
    // Takes one sample more than the width, because the last pixel needs a right-hand neighbour
    // for its slope.
    for (int x = 0; x <= image.width; ++x)
      row.push_back(HeightAt(onSheet(x, y) + vec2(kMapOffset, kMapDrop)));
    return row;
  };

  std::vector<float> below = heightsOfRow(0);
  for (int y = 0; y < image.height; ++y) {
    // The row below becomes the current one, so the costly heights of a row are computed once.
    const std::vector<float> row = std::exchange(below, heightsOfRow(y + 1));
    for (int x = 0; x < image.width; ++x) {
      const vec2 slope = vec2(row[x + 1] - row[x], below[x] - row[x]) * pixelsPerUnit;
      const vec3 colour = Aged(Printed(row[x], slope, pixelsPerUnit), onSheet(x, y));
      image.At(x, y) = {glm::min(colour, 255.f), 255};
    }
  }
  return image;
}

}  // namespace art::svg::desk
