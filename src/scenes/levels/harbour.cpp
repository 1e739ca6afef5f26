/*
 * Describes a harbour mission in which a load of medicine goes from the quay to the train. Dress
 * hangs the lamps and the beacon and stages a supply drop. Shoot makes the script and gives it two
 * copies of the load, one on the ground and one on the train, with the second hidden. IntroShots
 * and OutroShots hold the camera work, and part of it is aimed at where Shoot puts the crates.
 */
#include "engine/render/model_renderer.h"
#include "scenes/levels/dressing.h"
#include "scenes/levels/places.h"
#include "scenes/levels/staging/director.h"
#include "scenes/templates/effects.h"
#include "scenes/templates/supply_drop.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Rgb;

void Dress(const Stage& stage) {
  LightUp(stage);
  // Wrapped in a lambda because HangOnPoints calls its template with no arguments, while this glow
  // needs a colour and a second value.
  HangOnPoints(stage, "Beacon", [] { return effects::LampGlow(Rgb(0xfff0c0), 12); });
  StageSupplyDrop({.over = {-13, 24, -128}, .heading = 6});
}

// Returns the place it was given, so that it can wrap the call that makes the place. Both loads go
// through here and so look alike.
Ref<GameObject> Loaded(Ref<GameObject> place) {
  engine::AddModel(place, "places/medicine_crates");
  return place;
}

// The third shot must agree with the crates that Shoot puts at x = 4.2, z = 4. Its line of sight
// runs from x = 7.5, z = 11 to x = 1.6, z = 0 and passes z = 4 at about x = 3.7, close beside
// them.
std::vector<Shot> IntroShots() {
  return {
      // From the water.
      {.from = {{27, 0.2f, -6}},
       .dolly = {-2, 0.5f, 3},
       .lookAt = OnTrain({0, 3.5f, 20}),
       .fieldOfView = 34},
      // From a warehouse, out to sea.
      {.at = 3.2f,
       .from = {{-9, 6.5f, 34}},
       .dolly = {1, -2, 0},
       .lookAt = OnTrain({2, 2, 18}),
       .fieldOfView = 40},
      // The medicine.
      {.at = 6.2f,
       .from = {{7.5f, 1.6f, 11}},
       .dolly = {-0.6f, 0.3f, -1.5f},
       .lookAt = {{1.6f, 0.5f, 0}},
       .sway = 0.05f},
      // The hero looks back along the quay.
      {.at = 8.4f,
       .from = {{-3.4f, 1.3f, -5.5f}},
       .dolly = {0.6f, 0, 0},
       .lookAt = OnTrain({0.4f, 2.3f, 0.8f})},
  };
}

// The last shot sets its own length: it starts at 3.4 and lasts 7, so it runs to 10.4.
std::vector<Shot> OutroShots() {
  return {
      // The load is aboard.
      {.from = OnTrain({-4.2f, 3.4f, -2.6f}),
       .dolly = {0, 0, 1.5f},
       .lookAt = OnTrain({0, 1.8f, 2.2f})},
      // From the water, until the train is under the crane.
      {.at = 3.4f,
       .from = {{16, 0.3f, -10}},
       .dolly = {-2, 4, 0},
       .seconds = 7,
       .lookAt = OnTrain({0, 3, 6}),
       .fieldOfView = 32},
  };
}

void Shoot(const Stage& stage) {
  const auto script =
      Direct<IntroOutroMap8>(stage, {.map = 8,
                                     .introLineAt = 4.5f,
                                     .outroLineAt = 1,
                                     .introChase = {.from = -62, .to = -12, .furthest = 3.6f},
                                     .outroChase = {.from = -13, .to = 34, .furthest = 3.6f}});
  // A child of the scenery, so y = 0 is the ground of the quay, although that lies at -1 in the
  // scene.
  script->CratesOnGround = Loaded(stage.scenery->AddChild("Crates", {4.2f, 0, 4}));
  script->CratesOnTrain =
      Loaded(engine::AddPoint(stage.train->Get<engine::ModelRenderer>(), "Cargo"));
  // Both loads exist from the start, and only the one on the quay shows at first. Left active,
  // this one would have the medicine aboard before it was loaded.
  script->CratesOnTrain->SetActive(false);
  script->cameraIntro = Film(stage, IntroShots());
  script->cameraOutro = Film(stage, OutroShots());
}

}  // namespace

// With the ground at -1, BuildMission sets the train 0.17 above it, at -0.83. The spawn points go
// no further than x = 3.2, where the defaults reach x = 6, because the water lies on that side:
// the intro films from it at x = 27.
Level Harbour() {
  return {.scenery = "places/harbour",
          .lighting = {.towardSun = {0.8f, 0.36f, 0.3f},
                       .sun = Rgb(0xffdcb4),
                       .skyAmbient = Rgb(0x68849a),
                       .groundAmbient = Rgb(0x4c5250),
                       .zenith = Rgb(0x2c7094),
                       .horizon = Rgb(0xc0dcd8),
                       .clouds = 0.68f,
                       .hazeStart = 45,
                       .hazeEnd = 420},
          .groundHeight = -1,
          .ambience = "ambience_harbour",
          .spawnPoints =
              {{-2.5f, -28}, {3.2f, -30}, {-7.5f, -27}, {0.3f, -32}, {-5, -31}, {1.8f, -26.5f}},
          .dress = Dress,
          .direct = Shoot};
}

}  // namespace game::scenes
