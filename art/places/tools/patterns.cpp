/*
 * Gives repeatable numbers for a place on the land: noise for shaping and painting it, and
 * distances from the lanes and the track. The results depend on the arguments alone, so calls may
 * come in any order.
 */
#include "art/places/tools/patterns.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>

#include "art/workshop/shapes/shape.h"

namespace art::places {
namespace {

using glm::vec2;

constexpr float kLaneLength = 35;
/// Half the fan's width at the train, and how much that grows with each metre from it.
constexpr float kLaneMouth = 3, kLaneSpread = 0.23f;
constexpr float kTrackBedHalfWidth = 3;

}  // namespace

float Swell(vec2 at, float size) {
  // The shift gives each size a pattern of its own.
  return 1.5f * glm::perlin(at / size + vec2(0.37f, 5.71f) + size * 1.7f);
}

float Rough(vec2 at, float size) {
  return 0.7f * Swell(at, size) + 0.35f * Swell(at, size / 2.3f) + 0.18f * Swell(at, size / 5.1f);
}

float Crests(vec2 at, float size) {
  const auto crest = [&](float share) { return 1 - std::abs(Swell(at, size * share)); };
  // Multiplying by the square of the main crest keeps the finer crests off the valley floors.
  const float main = crest(1);
  return main * main * (0.6f + 0.28f * crest(0.41f) + 0.12f * crest(0.17f));
}

float Patches(vec2 at, float size, float cover) {
  // A cover of 0.5 puts the shore at 0; one of 0.8 lowers it to -0.3, so more of the land lies
  // above it.
  const float shore = 0.5f - cover;
  return Ramp(Rough(at, size), shore - 0.16f, shore + 0.16f);
}

float Speckle(vec2 at) {
  return shapes::Jitter(int(std::lround(at.x * 37) * 7919 + std::lround(at.y * 37)));
}

float Ramp(float value, float from, float to) {
  // `from` and `to` must differ. Values beyond either end are held at 0 or 1.
  return glm::smoothstep(0.f, 1.f, (value - from) / (to - from));
}

float FromLanes(vec2 at) {
  const float out = std::clamp(-at.y, 0.f, kLaneLength);
  // Negative on an axis means inside. At (10, -20) the fan reaches 7.6 to each side, so the place
  // lies 2.4 outside.
  const vec2 beyond(std::abs(at.x) - kLaneMouth - kLaneSpread * out,
                    std::max(at.y, -at.y - kLaneLength));
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
}

float Wild(vec2 at, float distance) {
  return Ramp(std::min(FromLanes(at), std::abs(at.x) - kTrackBedHalfWidth), 0, distance);
}

}  // namespace art::places
