/*
 * Describes the village level at a low sun and films its cutscenes. Village hands out Dress and
 * Shoot as callbacks next to the lighting data, and they add lamps, a supply drop and cameras to
 * the stage they are given. The intro is split over two films in separate fields of the script.
 */
#include "scenes/levels/dressing.h"
#include "scenes/levels/places.h"
#include "scenes/levels/staging/director.h"
#include "scenes/templates/effects.h"
#include "scenes/templates/supply_drop.h"

namespace game::scenes {
namespace {

using engine::Rgb;

void Dress(const Stage& stage) {
  LightUp(stage);
  AddTailLamp(stage, Rgb(0xfff4e4), 0.42f);
  StageSupplyDrop();
}

// The chase narrows its outer lane to 3.2 and keeps the default inner one of 2.4. A film's clock
// starts when it is shown, so the second intro film also begins at 0 and needs no offset for the
// first.
void Shoot(const Stage& stage) {
  const auto script = Direct<IntroOutroMap3>(
      stage, {.map = 3, .heroActsAt = 3, .introChase = {.from = -48, .to = -12, .furthest = 3.2f}});
  // Out of the sunset and past the halt; then down from the roofs to the hero.
  script->cameraIntro = Film(stage, {{.from = {{-5.2f, 1.5f, -14}},
                                      .dolly = {0.5f, 0.5f, 0},
                                      .lookAt = {{4, 4, -50}},
                                      .sway = 0.3f}});
  // The dolly carries the eye from the roofs down to {-2.8, 2.6, -5}, close to head height on the
  // train, while the aim stays on the hero.
  script->cameraIntro2 = Film(
      stage,
      {{.from = {{-6, 6.5f, -17}}, .dolly = {3.2f, -3.9f, 12}, .lookAt = OnTrain({0, 2.4f, 1})}});
  // The first shot is cut at 1.8 seconds, well within its default dolly of 4, so the camera never
  // settles. The second has both marks on the train and rides along, looking back.
  script->cameraOutro = Film(stage, {{.from = {{6, 1.4f, 42}},
                                      .dolly = {0, 0.6f, 0},
                                      .lookAt = {{-1, 3.6f, 22}},
                                      .fieldOfView = 42},
                                     {.at = 1.8f,
                                      .from = OnTrain({0.9f, 2.9f, 3.8f}),
                                      .lookAt = OnTrain({0.3f, 1.6f, -20}),
                                      .fieldOfView = 44}});
}

}  // namespace

Level Village() {
  return {.scenery = "places/village",
          .lighting = {.towardSun = {-0.01f, 0.085f, -1},
                       .sun = Rgb(0xffa850),
                       .skyAmbient = Rgb(0x5e5676),
                       .groundAmbient = Rgb(0x58403a),
                       .zenith = Rgb(0x2c2860),
                       .horizon = Rgb(0xd87468),
                       .clouds = 0.33f,
                       .hazeStart = 45,
                       .hazeEnd = 420,
                       .sunDisc = 3},
          .ambience = "ambience_dusk",
          .dress = Dress,
          .direct = Shoot};
}

}  // namespace game::scenes
