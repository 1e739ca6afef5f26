#pragma once

#include <array>
#include <functional>
#include <vector>

#include "art/workshop/shapes/shape.h"
#include "engine/physics/height_field.h"

namespace art::places {

/// The paint of one spot of ground, built up coat by coat.
struct Soil {
  glm::vec3 colour;
  float gloss = 0;
  float grime = 1;

  explicit Soil(const shapes::Finish& finish);
  explicit Soil(uint32_t colour) : Soil(shapes::Matte(colour, 1)) {}

  Soil& Coat(const shapes::Finish& finish, float amount);
  Soil& Coat(uint32_t coat, float amount) { return Coat(shapes::Matte(coat, 1), amount); }
  /// Lighter above 1 and darker below.
  Soil& Shade(float factor);
};

struct Spot {
  glm::vec2 at;
  float height;
  /// Metres of rise to a metre.
  float slope;
};

/// The ground, out to the horizon on every side. It is finest where the player looks and along the
/// track.
struct Terrain {
  static constexpr float kReach = 512;

  /// A further place that is seen from close by, where triangles are at most `edge` long.
  struct Focus {
    glm::vec2 at;
    float radius;
    float edge = 1.5f;
  };

  /// Should be 0 under the track, and nearly so in the lanes.
  std::function<float(glm::vec2)> height;
  std::function<Soil(const Spot&)> paint;
  std::vector<Focus> foci;

  /// Of the triangles themselves, which cut corners off `height` in the distance.
  float SurfaceAt(glm::vec2 at) const;
  Spot SpotAt(glm::vec2 at) const;
  shapes::Shape Surface() const;
  /// For feet and shots.
  engine::HeightField Field() const;
};

}  // namespace art::places
