/*
 * Supplies the shared building blocks: picture lists, objects with a particle system, two common
 * emitters and lights. OneShot is Lasting with self-removal switched on, and AddFlare is AddLight
 * with a tween that takes the intensity to zero.
 */
#include "scenes/templates/effects/parts.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"

namespace game::scenes::effects {

using namespace engine;

std::vector<Sprite> Only(std::string_view picture) { return {fmt::format("effects/{}", picture)}; }

// "smoke" gives effects/smoke_1, effects/smoke_2 and effects/smoke_3, so a picture used here needs
// all three variants.
std::vector<Sprite> AnyOf(std::string_view picture) {
  std::vector<Sprite> sprites;
  for (const int variant : {1, 2, 3})
    sprites.push_back(fmt::format("effects/{}_{}", picture, variant));
  return sprites;
}

Effect OneShot(std::string name, std::vector<Emitter> emitters) {
  const Ref<ParticleSystem> system = Lasting(std::move(name), std::move(emitters));
  system->removesObject = true;
  return system->Owner();
}

// Returns the system rather than its object, so that callers can set its flags first and then take
// Owner().
Ref<ParticleSystem> Lasting(std::string name, std::vector<Emitter> emitters) {
  return GameObject::Create(std::move(name))->Add<ParticleSystem>(std::move(emitters));
}

Emitter Blink(Color color, float size, float seconds) {
  return {.sprites = Only("glow"),
          .burst = 1,
          .life = {seconds},
          .size = {size},
          .color = color,
          .glow = 1,
          .fadeOut = 0.9f};
}

// `speed` and `width` are the upper ends: 24 and 0.2 give 7.2 to 24 m/s and 0.12 to 0.2 m. A count
// of 0 leaves no burst, for callers that set a rate instead.
Emitter SparkShower(int count, float speed, float width) {
  return {.sprites = Only("streak"),
          .burst = count,
          .life = {0.2f, 0.75f},
          .spread = 115,
          .speed = {0.3f * speed, speed},
          .acceleration = kGravity,
          .drag = 1.6f,
          .facing = Facing::Flight,
          .size = {0.6f * width, width},
          .growth = 0.5f,
          .stretch = 8,
          .color = Rgb(0xfff0b8),
          .endColor = Rgb(0xff6a14),
          .glow = 0.7f};
}

Ref<PointLight> AddLight(Effect effect, const Illumination& illumination) {
  const Ref<PointLight> light = effect->AddChild("Light", illumination.position)->Add<PointLight>();
  light->color = illumination.color;
  light->intensity = illumination.intensity;
  light->range = illumination.range;
  return light;
}

void AddFlare(Effect effect, const Illumination& illumination, float seconds) {
  const Ref<PointLight> light = AddLight(effect, illumination);
  // The callback holds the light alone, because `illumination` may be a temporary that is gone
  // once this returns.
  tween::ValueTo(light->Owner(), illumination.intensity, 0,
                 [light](float intensity) { light->intensity = intensity; },
                 {.time = seconds, .ease = Ease::OutCubic});
}

}  // namespace game::scenes::effects
