/*
 * Describes the wheat field level, with a turning windmill, straw bales and its cutscenes. Dress
 * hangs the mill's sails on the scenery and stages the supply drop. Shoot makes the bales twice,
 * on the ground and on the train, and gives both to the script along with the cameras.
 */
#include "engine/render/model_renderer.h"
#include "scenes/kit/motion.h"
#include "scenes/levels/dressing.h"
#include "scenes/levels/places.h"
#include "scenes/levels/staging/director.h"
#include "scenes/templates/supply_drop.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Rgb;

// Two objects keep the turns apart: the shaft holds the fixed heading of 15 degrees, and the sails
// spin below it about their own axis. At 22 degrees a second, one turn takes about 16.4 seconds.
Ref<GameObject> MillSails() {
  constexpr float kHeading = 15, kDegreesASecond = 22;
  const auto shaft = GameObject::Create("Windshaft");
  shaft->SetEuler({0, kHeading, 0});
  const auto sails = shaft->AddChild("Sails");
  engine::AddModel(sails, "places/mill_sails");
  sails->Add<kit::Spinning>(kDegreesASecond);
  return shaft;
}

void Dress(const Stage& stage) {
  // Passes the function itself, not its result, so that the sails are built where the points named
  // "Sails" call for them.
  HangOnPoints(stage, "Sails", MillSails);
  StageSupplyDrop();
}

Ref<GameObject> WithBales(Ref<GameObject> object) {
  engine::AddModel(object, "places/straw_bales");
  return object;
}

void Shoot(const Stage& stage) {
  const auto script = Direct<IntroOutroMap9>(
      stage,
      {.map = 9, .heroActsAt = 5.5f, .introChase = {.from = -62, .to = -12, .furthest = 3.6f}});
  // This copy stands in the scenery and is visible from the start, while the one at the train's
  // "Cargo" point is hidden below, so the bales do not appear in both places at once.
  script->BalesOnGround = WithBales(stage.scenery->AddChild("Bales", {-4.8f, 0, 3}));
  script->BalesOnTrain =
      WithBales(engine::AddPoint(stage.train->Get<engine::ModelRenderer>(), "Cargo"));
  script->BalesOnTrain->SetActive(false);
  // The shots start at 0, 3.2 and 6 seconds. The middle one has both marks on the train, so it
  // travels along, and the last returns to a fixed place where the bales on the ground, at {-4.8,
  // 0, 3}, lie near its line of sight.
  script->cameraIntro =
      Film(stage,
           {// Rising out of the wheat, with the mill behind the train.
            {.from = {{10, 1.6f, -12}}, .dolly = {0, 3, 0}, .lookAt = {{-6, 4, -40}}, .sway = 0.3f},
            {.at = 3.2f,
             .from = OnTrain({0.9f, 2.9f, 3.8f}),
             .lookAt = OnTrain({0, 1.6f, -20}),
             .fieldOfView = 44},
            // The bales wait by the line.
            {.at = 6,
             .from = {{-6.4f, 2, -7}},
             .dolly = {0.8f, 0.4f, 1},
             .lookAt = {{-1.8f, 1.8f, 2}},
             .sway = 0.05f}});
  // The first shot rides with the train. The second stands in the world and draws back and up to
  // {-9, 8, -17}, while its aim goes on following the train.
  script->cameraOutro = Film(
      stage,
      {{.from = OnTrain({-4.5f, 3.6f, -2.5f}),
        .dolly = {0, 0.3f, 1.5f},
        .lookAt = OnTrain({0, 2, 3.5f})},
       {.at = 2.6f, .from = {{-6, 3, -14}}, .dolly = {-3, 5, -3}, .lookAt = OnTrain({0, 2, 10})}});
}

}  // namespace

Level WheatFields() {
  return {.scenery = "places/wheat_fields",
          .lighting = {.towardSun = {0.4f, 0.82f, 0.4f},
                       .sun = Rgb(0xf4e8cc),
                       .skyAmbient = Rgb(0x647890),
                       .groundAmbient = Rgb(0x6c5c3c),
                       .zenith = Rgb(0x2468c8),
                       .horizon = Rgb(0xc4e0f4),
                       .clouds = 0.36f,
                       .hazeStart = 70,
                       .hazeEnd = 800,
                       .shadowReach = 66},
          .ambience = "ambience_field",
          .dress = Dress,
          .direct = Shoot};
}

}  // namespace game::scenes
