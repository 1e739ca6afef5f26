/*
 * Describes one level as data plus two functions: Camp returns the scenery's name, the light, the
 * ambience, and Dress and Shoot, which each take a Stage. Dress hangs lamps on named points, and
 * Shoot sets up the script with its smoke and its two cameras. IntroShots and OutroShots only list
 * the shots, which Shoot hands to Film.
 */
#include <cmath>

#include "engine/core/time.h"
#include "scenes/levels/dressing.h"
#include "scenes/levels/places.h"
#include "scenes/levels/staging/director.h"
#include "scenes/templates/effects.h"

namespace game::scenes {
namespace {

using engine::Rgb;

/// Swings a searchlight to and fro across the line, each at a pace of its own.
class Sweep : public engine::Component {
 public:
  void Animate() override {
    const engine::Vec3 lamp = Owner()->Position();
    // A lamp at x 10 runs at 0.34 radians a second and one at -10 at 0.26, about 18 and 24 seconds
    // a swing. Adding z shifts the start, so that lamps with the same x but another z are out of
    // step too.
    const auto phase = float(engine::time::Now() * (0.3 + 0.004 * lamp.x)) + lamp.z;
    // Aims 14 beyond the lamp in z. A lamp at x 8 sweeps from -11 to 7, leaning across the line,
    // and the height stays between 0 and 6. The factor 0.6 gives the height a slower rhythm, so
    // the beam does not keep to a single arc.
    Owner()->LookAt(
        {9 * std::sin(phase) - lamp.x / 4, 3 + 3 * std::sin(0.6f * phase), lamp.z + 14});
  }
};

void Dress(const Stage& stage) {
  LightUp(stage, Rgb(0xc8dcff));
  HangOnPoints(stage, "Alarm", [] { return effects::LampGlow(Rgb(0xff2818), 2.2f); });
  HangOnPoints(stage, "Serum", [] { return effects::LampGlow(Rgb(0x30e060, 0.5f), 4); });
  HangOnPoints(stage, "Searchlight", [] {
    const auto light = effects::Searchlight(34);
    // Sweep reads the lamp's world position each time it runs, so it can be added before the light
    // has been hung on its point.
    light->Add<Sweep>();
    return light;
  });
  AddTailLamp(stage, Rgb(0xfff0dc), 0.5f);
}

// The starting times rise down the list. The second shot's 4.5 seconds from 2.3 run out at 6.8,
// where the third begins, so change those numbers together.
std::vector<Shot> IntroShots() {
  return {
      // Through the gates.
      {.from = {{-5.5f, 0.8f, 6}},
       .dolly = {0, 0.5f, 1},
       .lookAt = OnTrain({0, 3.2f, 25}),
       .fieldOfView = 38},
      // Down past a watchtower as the engine fails.
      {.at = 2.3f,
       .from = {{8.5f, 8.5f, 42}},
       .dolly = {-2.5f, -5.5f, -2},
       .seconds = 4.5f,
       .lookAt = OnTrain({0, 2.5f, 23}),
       .fieldOfView = 40},
      // The dead pour out after it.
      {.at = 6.8f,
       .from = {{0.2f, 0.8f, -15}},
       .dolly = {0, 0, 1.5f},
       .lookAt = {{0, 2.8f, -41}},
       .fieldOfView = 32,
       .sway = 0.25f},
      // The hero takes his stand.
      {.at = 8.4f,
       .from = {{2.6f, 2, -3.8f}},
       .dolly = {-0.6f, 0.1f, 0.3f},
       .lookAt = {{0, 2.5f, 1}},
       .sway = 0.04f},
  };
}

// A plain point stays put in the level and an OnTrain point is given from the train, so the second
// shot climbs 3 from a fixed spot while it keeps facing the train.
std::vector<Shot> OutroShots() {
  return {
      // Over the hero's shoulder.
      {.from = OnTrain({-0.9f, 2.9f, 3.6f}), .lookAt = OnTrain({0, 1.2f, -20}), .fieldOfView = 42},
      // Out between the searchlights.
      {.at = 3.8f,
       .from = {{4.6f, 1.4f, 72}},
       .dolly = {0.5f, 3, 0},
       .seconds = 6,
       .lookAt = OnTrain({0, 3, 22}),
       .fieldOfView = 38},
  };
}

void Shoot(const Stage& stage) {
  // The script's type and `.map` both name the map and must agree. Both chases run towards higher
  // z.
  const auto script =
      Direct<IntroOutroMap10>(stage, {.map = 10,
                                      .introLineAt = 4.4f,
                                      .outroLineAt = 0.8f,
                                      .heroActsAt = 5.2f,
                                      .introChase = {.from = -58, .to = -10, .furthest = 3.6f},
                                      .outroChase = {.from = -16, .to = 30}});
  script->smoke = EngineSmoke(stage);
  script->cameraIntro = Film(stage, IntroShots());
  script->cameraOutro = Film(stage, OutroShots());
}

}  // namespace

Level Camp() {
  return {.scenery = "places/camp",
          .lighting = {.towardSun = {0.55f, 0.6f, 0.35f},
                       .sun = Rgb(0x586c84),
                       .skyAmbient = Rgb(0x425870),
                       .groundAmbient = Rgb(0x24302e),
                       .zenith = Rgb(0x040a16),
                       .horizon = Rgb(0x1e3c48),
                       .clouds = 0.4f,
                       .stars = 0.8f,
                       .hazeStart = 40,
                       .hazeEnd = 260,
                       .sunGlow = 0.3f},
          .ambience = "ambience_camp",
          .dress = Dress,
          .direct = Shoot};
}

}  // namespace game::scenes
