#pragma once

#include <map>
#include <string>

#include "art/places/tools/patterns.h"
#include "art/places/tools/prop.h"
#include "art/places/tools/terrain.h"
#include "engine/assets/model.h"
#include "engine/core/random.h"

namespace art::places {

/// An oblong of the land, between two corners.
struct Area {
  glm::vec2 from, to;
};
/// What the player sees in detail, what the train passes, and all that is short of the horizon.
inline constexpr Area kForeground{{-22, -42}, {22, -4}};
inline constexpr Area kLineside{{-30, -115}, {30, 110}};
inline constexpr Area kCountry{{-150, -220}, {150, 180}};

struct Scattering {
  Area area = kLineside;
  /// Tries, of which those that fall in the wrong place are dropped.
  int count = 100;
  /// The least and the greatest scale.
  glm::vec2 size{0.75f, 1.25f};
  /// Metres to keep from the lanes. Only what is ankle high may be given kAnywhere.
  float fromLanes = 1;
  /// Metres to keep from the middle of the track.
  float fromTrack = 4;
  /// The chance of keeping one that falls on a spot; all are kept if it is empty.
  std::function<float(const Spot&)> chance;

  static constexpr float kAnywhere = -100;
};

/// A place on its way to being a model. The track runs along z at x = 0, and the player stands at
/// the origin, looking toward -z.
class Landscape {
 public:
  explicit Landscape(Terrain terrain) : terrain_(std::move(terrain)) {}

  const Terrain& Ground() const { return terrain_; }
  glm::vec3 OnGround(glm::vec2 at) const { return {at.x, terrain_.SurfaceAt(at), at.y}; }

  /// A building or the like, where it is. It shades itself, its neighbours and the ground.
  void Add(const shapes::Shape& shape);
  /// The same for one that stands on the origin, turned by `heading` degrees.
  void Put(const shapes::Shape& shape, glm::vec2 at, float heading = 0);

  /// A prop that is where it belongs already. It should be no longer than some 20 m.
  void Add(const Prop& prop);
  void Put(const Prop& prop, glm::vec2 at, float heading = 0, float scale = 1);
  void Scatter(const std::vector<Prop>& kinds, const Scattering& scattering);
  /// Keeps later scatterings out of a circle: a yard, or the place of a camera.
  void Reserve(glm::vec2 at, float radius) { reserved_.push_back({at, radius}); }

  /// Something far away or flat, such as a skyline or water, which neither takes nor gives shade.
  void AddBackdrop(const shapes::Shape& shape) { backdrop_ += shape; }
  /// For the level to hang a lamp or a fire on.
  void AddPoint(std::string name, glm::vec3 at);

  engine::Model Build() const;

 private:
  struct Circle {
    glm::vec2 at;
    float radius;
  };

  bool HasRoom(glm::vec2 at, const Scattering& scattering) const;
  float ShadeOfProps(glm::vec2 at) const;

  Terrain terrain_;
  engine::Random random_;
  shapes::Shape buildings_, backdrop_;
  /// The props near the track, in stretches that each turn coarse as a whole.
  std::map<int, Prop> stretches_;
  std::vector<Circle> reserved_, shades_;
  std::vector<engine::Point> points_;
};

}  // namespace art::places
