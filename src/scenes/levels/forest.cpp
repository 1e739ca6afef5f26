/*
 * Describes a snowbound forest mission as one Level value, made of scenery, lighting, ambience and
 * two callbacks. BuildMission runs Dress first, for the lamps, chimney smoke and snowfall, and
 * then Shoot, which makes the cutscene script and fills in its smoke and cameras. Fields not set
 * here, such as the spawn points and the ground height, keep the defaults in Level.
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
  HangOnPoints(stage, "Chimney", effects::Smoke, 0.7f);
  AddWeather(stage, effects::Snow);
}

void Shoot(const Stage& stage) {
  const auto script = Direct<IntroOutroMap6>(
      stage,
      {.map = 6, .heroActsAt = 5.2f, .introChase = {.from = -55, .to = -12, .furthest = 3.4f}});
  script->smoke = EngineSmoke(stage);
  // The shots are listed in rising order of `at`: the first leaves it at its default, the others
  // start at 2.2 and 6. Each names the snow for itself, so a shot added without `.weather` would
  // get the default instead.
  script->cameraIntro = Film(stage, {// Down from beside the lookout.
                                     {.from = {{-5, 11, -30}},
                                      .dolly = {0, -2, 0},
                                      .lookAt = OnTrain({0, 2, 22}),
                                      .weather = effects::Snow},
                                     // The pipes burst.
                                     {.at = 2.2f,
                                      .from = OnTrain({-4.8f, 1.3f, 37}),
                                      .dolly = {0, 1, -1.5f},
                                      .lookAt = OnTrain({0, 2.8f, 24}),
                                      .fieldOfView = 42,
                                      .weather = effects::Snow},
                                     {.at = 6,
                                      .from = {{-3, 2.4f, -5}},
                                      .dolly = {0.9f, 0.1f, 0.6f},
                                      .lookAt = OnTrain({0, 2.4f, 1}),
                                      .weather = effects::Snow}});
  script->cameraOutro = Film(stage, {{.from = {{-5.8f, 2.4f, -8}},
                                      .dolly = {0.6f, 1.2f, 0},
                                      .lookAt = OnTrain({0, 2.4f, 3}),
                                      .weather = effects::Snow}});
}

}  // namespace

Level Forest() {
  // The sun has a positive z and so stands behind the player, who faces -z, about 31 degrees up;
  // it lights the side of the dead that the player sees. The haze starts at 35, just past the
  // furthest default spawn point, some 32 m from the origin.
  return {.scenery = "places/forest",
          .lighting = {.towardSun = {0.35f, 0.5f, 0.75f},
                       .sun = Rgb(0xc8bca8),
                       .skyAmbient = Rgb(0x788cac),
                       .groundAmbient = Rgb(0x687488),
                       .zenith = Rgb(0x64809f),
                       .horizon = Rgb(0xc4d2e4),
                       .clouds = 0.75f,
                       .hazeStart = 35,
                       .hazeEnd = 210,
                       .sunDisc = 0},
          .ambience = "ambience_blizzard",
          .dress = Dress,
          .direct = Shoot};
}

}  // namespace game::scenes
