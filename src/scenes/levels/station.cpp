/*
 * Describes the station level and films its cutscenes. Station returns data, with Dress and Shoot
 * as callbacks that build on a stage once they are called. Shoot has Direct create the script and
 * the shared staging first, and then adds the engine smoke and the two films to that script.
 */
#include "scenes/levels/dressing.h"
#include "scenes/levels/places.h"
#include "scenes/levels/staging/director.h"
#include "scenes/templates/effects.h"

namespace game::scenes {
namespace {

using engine::Rgb;

void Dress(const Stage& stage) { LightUp(stage); }

// Cuts come at 0, 2.6, 6.8 and 8.3 seconds and must stay in rising order. The first two dollies
// last longer than their shots, 3 s against 2.6 and 5 s against 4.2, so the camera is still moving
// at the cut.
std::vector<Shot> IntroShots() {
  return {
      // Down through the ribs of the shed.
      {.from = {{-7.5f, 6.5f, 12}},
       .dolly = {1.5f, -3.5f, 0},
       .seconds = 3,
       .lookAt = OnTrain({0, 3.6f, 22}),
       .fieldOfView = 42},
      // The engine chokes as it nears.
      {.at = 2.6f,
       .from = {{4.6f, 0.9f, 39}},
       .dolly = {1, 0.8f, 1},
       .seconds = 5,
       .lookAt = OnTrain({0, 3, 24}),
       .fieldOfView = 40},
      // The passengers.
      {.at = 6.8f,
       .from = {{1.3f, 0.9f, -15}},
       .dolly = {-0.5f, 0, 0},
       .lookAt = {{1.5f, 2.6f, -45}},
       .fieldOfView = 26,
       .sway = 0.3f},
      // The hero takes his stand.
      {.at = 8.3f,
       .from = {{-2.8f, 2.2f, -4.2f}},
       .dolly = {0.7f, 0.1f, 0.3f},
       .lookAt = {{0, 2.4f, 1}},
       .sway = 0.04f},
  };
}

// The eye is fixed in the world and the aim is on the train, so the camera turns after the train
// as it moves.
std::vector<Shot> OutroShots() {
  return {
      // Rising behind the train and those who missed it.
      {.from = {{1.2f, 1.3f, -11}},
       .dolly = {0, 3.4f, 2},
       .seconds = 6,
       .lookAt = OnTrain({0, 2.4f, 4})},
  };
}

// Fields left out keep the defaults in Direction, such as the outro's chase. The intro's leader
// runs 47 metres, from -56 to -9, and the last of the 8 runners starts 7 * 1.7 = 11.9 metres
// behind him, at z = -67.9.
void Shoot(const Stage& stage) {
  const auto script = Direct<IntroOutroMap7>(
      stage, {.map = 7,
              .introLineAt = 4.6f,
              .heroActsAt = 5.2f,
              .introChase = {.from = -56, .to = -9, .nearest = 2.2f, .furthest = 3.4f}});
  script->smoke = EngineSmoke(stage);
  script->cameraIntro = Film(stage, IntroShots());
  script->cameraOutro = Film(stage, OutroShots());
}

}  // namespace

Level Station() {
  return {.scenery = "places/station",
          .lighting = {.towardSun = {-0.62f, 0.66f, 0.12f},
                       .sun = Rgb(0xffdcaa),
                       .skyAmbient = Rgb(0x80808a),
                       .groundAmbient = Rgb(0x5c4c3a),
                       .zenith = Rgb(0x6c7c88),
                       .horizon = Rgb(0xd8bc90),
                       .clouds = 0.6f,
                       .hazeStart = 36,
                       .hazeEnd = 250},
          .ambience = "ambience_city",
          .spawnPoints =
              {{-2.5f, -28}, {5.5f, -29}, {0.3f, -32}, {-6.3f, -27}, {3, -26.5f}, {-4.5f, -31}},
          .dress = Dress,
          .direct = Shoot};
}

}  // namespace game::scenes
