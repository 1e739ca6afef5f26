#pragma once

#include <string>

#include "art/workshop/studio/studio.h"
#include "scenes/levels/level.h"

namespace art::gallery {

/// One of the game's places, with its lamps and fires lit, being dressed for a still. The track
/// runs along z, and the landmarks stand toward -z.
class Set {
 public:
  using Figure = engine::Ref<engine::GameObject>;

  struct Acting {
    std::string state = "Idle";
    float time = 0;
    /// Round from +z toward +x, in degrees.
    float facing = 0;
    /// Above the ground.
    float height = 0;
  };

  Set(const std::string& place, const engine::Lighting::Look& look,
      engine::Color lamps = engine::Rgb(0xffc878));

  const game::scenes::Stage& Stage() const { return stage_; }

  /// One of the cast, standing at that x and z.
  Figure Cast(const std::string& who, engine::Vec2 at, const Acting& acting) const;
  /// `count` of the dead, scattered over `size` around `middle` and coming toward +z.
  void Horde(int count, engine::Vec2 middle, engine::Vec2 size, const std::string& gait) const;
  /// On the rails, with its rear platform at `z` and its engine toward +z.
  Figure Train(float z) const;

  static void Light(engine::Vec3 at, engine::Color color, float intensity, float range);
  /// Puts `effect` on that point of the model of `figure`.
  static void Mount(Figure effect, Figure figure, const char* point, float scale = 1);

  /// Lets smoke and weather gather.
  static void Settle();
  engine::Image Photograph(engine::Vec3 from, engine::Vec3 toward, float fieldOfView,
                           float roll = 0) const;

 private:
  game::scenes::Stage stage_;
};

}  // namespace art::gallery
