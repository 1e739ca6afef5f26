#include "scenes/levels/places.h"
#include "scenes/levels/staging/director.h"

namespace game::scenes {
namespace {

void DirectRefinery(const Stage& stage) {
  const auto script =
      Direct<IntroOutroMap4>(stage, {.map = 4, .introLineAt = 3.5f, .heroActsAt = 3});
  script->smoke = EngineSmoke(stage);
  script->cameraIntro = Film(stage, {{.from = {{-5, 0.8f, -18}}, .lookAt = OnTrain({0, 2.4f, 24})},
                                     {.at = 3,
                                      .from = {{6.5f, 1.4f, 38}},
                                      .dolly = {0, 0.6f, 0},
                                      .lookAt = OnTrain({0, 2.6f, 25})},
                                     {.at = 6,
                                      .from = {{-3, 2.4f, -4.5f}},
                                      .dolly = {0.8f, 0, 0},
                                      .lookAt = {{0, 2.2f, 1}},
                                      .sway = 0.05f}});
  script->cameraOutro = Film(stage, {{.from = {{-5, 1.6f, -14}}, .lookAt = OnTrain({0, 2, 4})}});
}

}  // namespace

Level Refinery() { return {.scenery = "places/open_country", .direct = DirectRefinery}; }

}  // namespace game::scenes
