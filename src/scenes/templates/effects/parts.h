#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "scenes/templates/effects.h"

/// What the effects are put together from.
namespace game::scenes::effects {

using Facing = engine::Emitter::Facing;

inline const engine::Vec3 kGravity{0, -9.8f, 0};

/// One of the effects' pictures, and the three variants of one.
std::vector<engine::Sprite> Only(std::string_view picture);
std::vector<engine::Sprite> AnyOf(std::string_view picture);

/// A new object with a particle system: one that removes itself, and one that stays.
Effect OneShot(std::string name, std::vector<engine::Emitter> emitters);
engine::Ref<engine::ParticleSystem> Lasting(std::string name,
                                            std::vector<engine::Emitter> emitters);

/// A soft ball of light that is gone in a blink.
engine::Emitter Blink(engine::Color color, float size, float seconds);
/// Hot streaks that fly every way and fall.
engine::Emitter SparkShower(int count, float speed, float width);

struct Illumination {
  engine::Color color;
  float intensity;
  float range;
  engine::Vec3 position{0};
};
engine::Ref<engine::PointLight> AddLight(Effect effect, const Illumination& illumination);
/// A light that dies away.
void AddFlare(Effect effect, const Illumination& illumination, float seconds);

}  // namespace game::scenes::effects
