/*
 * Describes a burning refinery at night, where the train stops with a leaking boiler. Dress hangs
 * the fires, flares, embers and tail lamp; Shoot then makes the cutscene script, gives it the
 * engine's smoke and films the intro and outro from the two shot lists. Spawn points and ground
 * height are left at the defaults in Level.
 */
#include "scenes/levels/dressing.h"
#include "scenes/levels/places.h"
#include "scenes/levels/staging/director.h"
#include "scenes/templates/effects.h"

namespace game::scenes {
namespace {

using engine::Rgb;

void Dress(const Stage& stage) {
  LightUp(stage);
  // Unlike the flames in LightUp, these do not have the point light of effects::Fire switched off.
  // They are also hung at three times the size.
  HangOnPoints(stage, "Flare", effects::Fire, 3);
  AddWeather(stage, effects::Embers);
  AddTailLamp(stage, Rgb(0xf4ecff), 0.5f);
}

// The second shot takes both its place and its aim from the train, so it keeps pace with the
// engine while the train is still moving. The first and last use fixed places and let the scene
// move past them.
std::vector<Shot> IntroShots() {
  return {
      // The train runs in under the pipe bridge, past the burning tank.
      {.from = {{-6, 1, -26}},
       .dolly = {0.6f, 0.2f, 0},
       .lookAt = {{6, 7, -60}},
       .fieldOfView = 42,
       .sway = 0.4f},
      // Alongside the engine as its boiler gives way.
      {.at = 1.9f,
       .from = OnTrain({5.2f, 1.2f, 37}),
       .dolly = {0.6f, 1, -1.5f},
       .lookAt = OnTrain({0, 2.8f, 24}),
       .fieldOfView = 42},
      // The hero takes his stand.
      {.at = 5.8f,
       .from = {{2.9f, 2.5f, -4.6f}},
       .dolly = {-0.8f, 0, 0},
       .lookAt = {{-0.2f, 2.5f, 1}},
       .sway = 0.04f,
       .weather = effects::Embers},
  };
}

// The second shot rides on the train and looks back along the track, from z = 3.8 to z = -20 as
// counted from the train, so the view stays the same as the train pulls out.
std::vector<Shot> OutroShots() {
  return {
      // The smoke clears.
      {.from = {{-6.5f, 2, 40}}, .dolly = {0, 0.5f, 0}, .lookAt = {{1, 3.4f, 18}}, .sway = 0.2f},
      // Over the hero's shoulder.
      {.at = 2,
       .from = OnTrain({0.9f, 2.9f, 3.8f}),
       .lookAt = OnTrain({0.3f, 1.2f, -20}),
       .fieldOfView = 44},
  };
}

void Shoot(const Stage& stage) {
  // Settings that are not named, such as `outroLineAt`, keep their defaults.
  const auto script = Direct<IntroOutroMap4>(stage, {.map = 4,
                                                     .introLineAt = 3.3f,
                                                     .heroActsAt = 3.4f,
                                                     .introChase = {.from = -48, .to = -10},
                                                     .outroChase = {.from = -19, .to = 22}});
  script->smoke = EngineSmoke(stage);
  script->cameraIntro = Film(stage, IntroShots());
  script->cameraOutro = Film(stage, OutroShots());
}

}  // namespace

// The sun is ahead of the player and only about 12 degrees up, so shadows fall toward the player
// and are long: something 2 m high casts one of nearly 10 m. The haze starts at 38, beyond the
// default spawn points.
Level Refinery() {
  return {.scenery = "places/refinery",
          .lighting = {.towardSun = {0.36f, 0.2f, -0.9f},
                       .sun = Rgb(0xff7428),
                       .skyAmbient = Rgb(0x48465e),
                       .groundAmbient = Rgb(0x54301e),
                       .zenith = Rgb(0x060610),
                       .horizon = Rgb(0x4a1810),
                       .clouds = 0.75f,
                       .hazeStart = 38,
                       .hazeEnd = 260,
                       .sunGlow = 0.5f,
                       .sunDisc = 0,
                       .shadowCentre = {0, 0, -5},
                       .shadowReach = 50},
          .ambience = "ambience_fire",
          .dress = Dress,
          .direct = Shoot};
}

}  // namespace game::scenes
