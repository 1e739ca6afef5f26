/*
 * Describes a river gorge where the train waits for a swing bridge. Dress hangs mist and falling
 * water on the scenery's points and lights the train's tail. Shoot builds the bridge in its open
 * position, hands its two parts to the script, and films the intro as three separate cameras and
 * the outro as one camera with three shots.
 */
#include "engine/render/model_renderer.h"
#include "scenes/levels/dressing.h"
#include "scenes/levels/places.h"
#include "scenes/levels/staging/director.h"
#include "scenes/sounds.h"
#include "scenes/templates/effects.h"

namespace game::scenes {
namespace {

using engine::Rgb;

// LightUp is not called here, so a point named "Lamp" or "Fire" added to this scenery would stay
// dark.
void Dress(const Stage& stage) {
  HangOnPoints(stage, "Mist", effects::Mist);
  AddTailLamp(stage, Rgb(0xfff0dc), 0.25f);
  HangOnPoints(stage, "Falls", effects::Cascade);
  // The same effect as on the "Mist" points, at 1.8 times the size.
  HangOnPoints(stage, "Spray", effects::Mist, 1.8f);
}

void Shoot(const Stage& stage) {
  const auto script =
      Direct<IntroOutroMap2>(stage, {.map = 2,
                                     .introLineAt = 6.8f,
                                     .outroLineAt = 2.8f,
                                     .heroActsAt = 3.6f,
                                     .introChase = {.from = -32, .to = -12, .furthest = 3.6f},
                                     .outroChase = {.from = -30, .to = 30, .furthest = 3.2f}});
  // The span stands open and jacked up; it settles as it comes round.
  script->bridge = stage.scenery->AddChild("Swing bridge", {0, 0, 54});
  script->bridge->SetEuler({0, -72, 0});
  // Turn and lift are kept on separate objects: the outer one holds the heading of -72 degrees,
  // this child the height of 0.5 m and the model. Either can be moved without disturbing the
  // other.
  script->bridge2 = script->bridge->AddChild("Span", {0, 0.5f, 0});
  engine::AddModel(script->bridge2, "places/swing_span");

  // Over the first bridge, seen from the water; the hero; the second bridge, open.
  script->cameraIntro = Film(
      stage, {{.from = {{-25, 0.6f, -40}}, .dolly = {2, 1, -1}, .lookAt = OnTrain({0, 3.5f, 14})}});
  script->cameraIntro2 = Film(stage, {{.from = OnTrain({2.2f, 2.5f, -4.2f}),
                                       .dolly = {-1, 0, 0.4f},
                                       .lookAt = OnTrain({0, 2.4f, 1})}});
  // Aims at z = 52, close to the bridge at z = 54, as the first outro shot does with z = 50. If
  // the bridge is moved, both aims must move with it.
  script->cameraIntro3 = Film(
      stage,
      {{.from = {{-7, 4, 17}}, .dolly = {-1, 3, 3}, .lookAt = {{0, 2.5f, 52}}, .fieldOfView = 40}});
  script->cameraOutro = Film(
      stage, {{.from = {{-22, 9, 22}}, .dolly = {2, -1, 1}, .lookAt = {{0, 2, 50}}, .sway = 0.3f},
              // Head on from the far bank.
              {.at = 4, .from = {{-2.3f, 1.5f, 62}}, .lookAt = {{0, 3, 30}}, .sway = 0.1f},
              {.at = 7.4f,
               .from = OnTrain({0.9f, 2.9f, 3.8f}),
               .lookAt = OnTrain({0.3f, 1.2f, -20}),
               .fieldOfView = 44}});
  // The sound sits on the outro camera and plays when that is enabled, so it starts with the outro
  // and needs no call of its own.
  AddSound(script->cameraOutro, "machinery", {.playOnEnable = true});
}

}  // namespace

// The haze starts at 33, barely beyond the furthest default spawn point at 32 m, so a lower value
// would begin to veil the dead as they appear. The shadows are centred 10 m in front of the
// player, on the side the dead come from.
Level Gorge() {
  return {.scenery = "places/gorge",
          .lighting = {.towardSun = {-0.3f, 0.8f, 0.45f},
                       .sun = Rgb(0xb4b8a4),
                       .skyAmbient = Rgb(0x7c9498),
                       .groundAmbient = Rgb(0x44524c),
                       .zenith = Rgb(0x88a8b0),
                       .horizon = Rgb(0xc4d8d4),
                       .clouds = 0.6f,
                       .hazeStart = 33,
                       .hazeEnd = 170,
                       .sunDisc = 0,
                       .shadowCentre = {0, 0, -10},
                       .shadowReach = 70},
          .ambience = "ambience_river",
          .dress = Dress,
          .direct = Shoot};
}

}  // namespace game::scenes
