/*
 * Describes a rainy goods yard whose cutscenes turn on a wagon that blocks the line. Dress hangs
 * the lamps, rain, tail lamp and supply drop. Shoot makes the script first, then gives it the
 * wagon with its haul, the semaphore's animator and the two films. Wagon and signal are only
 * prepared here: the script holds the references through which they are set going.
 */
#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "mission/props/prop_effects.h"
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
using engine::Vec3;

// The direction of the haul in AddWagon. From x = 0, z = 44 to x = -9, z = 14 is 9 m across and 30
// m along, and atan(9 / 30) is 16.7 degrees. If either end moves, this must follow, or the wagon
// slides at an angle to its own wheels.
constexpr float kSidingHeading = 16.7f;
// Shared by both ends of the haul, so that the wagon neither climbs nor sinks on the way.
constexpr float kWagonHeight = 0.16f;

void Dress(const Stage& stage) {
  LightUp(stage);
  HangOnPoints(stage, "Danger", [] { return effects::LampGlow(Rgb(0xff3020), 1.3f); });
  AddWeather(stage, effects::Rain);
  AddTailLamp(stage, Rgb(0xfff0dc), 0.2f);
  StageSupplyDrop({.over = {2.3f, 20, -102}, .heading = 0});
}

/// The wagon stands askew on the points, and is hauled down the siding.
void AddWagon(IntroOutroMap5& script) {
  const Vec3 onThePoints{0, kWagonHeight, 44};
  script.wagon = GameObject::Create("Wagon", {}, onThePoints);
  script.wagon->SetEuler({0, kSidingHeading, 0});
  engine::AddModel(script.wagon, "props/wagon", "Idle");

  const auto haul = script.Owner()->Add<MoveObjectToPosition>();
  haul->ObjectToMove = script.wagon;
  // The same place as the wagon's own, so that it does not jump when the haul begins.
  haul->StartPosition = GameObject::Create("Points", {}, onThePoints);
  haul->EndPosition = GameObject::Create("Siding", {}, {-9, kWagonHeight, 14});
  haul->time = 5;
  haul->EaseType = engine::Ease::OutSine;
  // The haul waits for the script, which gets it on the next line. Played on start, it would clear
  // the line before the intro has shown the wagon there.
  haul->PlayOnStart = false;
  script.moveObjectToPositionOutro = haul;
}

/// Its arm rises in the state "Outro".
Ref<engine::Animator> AddSemaphore(const Stage& stage) {
  // The post takes its place from the scenery's model and holds the animator, while the arm is a
  // child that the animator drives. The arm's angles therefore count from the post, however the
  // point is turned.
  const auto post = engine::AddPoint(stage.scenery->Get<engine::ModelRenderer>(), "Semaphore");
  const auto arm = post->AddChild("Arm");
  engine::AddModel(arm, "places/semaphore");
  const Vec3 level(0), raised(0, 0, 50);
  // Two equal keys hold the arm level until 1.6, then it turns 50 degrees about z by 2.1. Without
  // the key at 1.6 it would creep upward from the very start.
  const auto animator = post->Add<engine::Animator>(engine::ObjectRig(
      {{.name = "Outro", .keys = {{0, {}, level}, {1.6f, {}, level}, {2.1f, {}, raised}}}}));
  animator->Drive(arm);
  return animator;
}

std::vector<Shot> IntroShots() {
  return {
      // Down from above the signals.
      {.from = {{7, 8, -12}}, .dolly = {-1, -3.5f, 0}, .lookAt = {{-1, 3.5f, -52}}, .sway = 0.2f},
      // The train bears down on the wagon.
      {.at = 3.6f,
       .from = {{-7.5f, 1.5f, 57}},
       .dolly = {0, 0.3f, -2},
       .lookAt = {{0, 2.5f, 35}},
       .fieldOfView = 32,
       .sway = 0.1f,
       .weather = effects::Rain},
      // The hero takes his stand.
      {.at = 7.6f,
       .from = {{-3, 2.3f, -4.8f}},
       .dolly = {0.8f, 0, 0},
       .lookAt = OnTrain({0, 2.2f, 0.8f}),
       .weather = effects::Rain},
  };
}

// The first camera stands at z = 60, beyond the wagon's start at z = 44, and looks toward z = 34,
// so the wagon draws away from it on its path to z = 14. The second stands 4.2 m beside the track
// and aims at a place on the train, to follow it past.
std::vector<Shot> OutroShots() {
  return {
      // The wagon rolls clear and the signal rises.
      {.from = {{-5, 4.2f, 60}},
       .dolly = {1.5f, -0.6f, 0},
       .lookAt = {{-1.5f, 3.2f, 34}},
       .sway = 0.15f,
       .weather = effects::Rain},
      // The engine passes close by.
      {.at = 3.6f,
       .from = {{-4.2f, 1.1f, 45}},
       .lookAt = OnTrain({0, 2.4f, 26}),
       .fieldOfView = 44,
       .weather = effects::Rain},
  };
}

void Shoot(const Stage& stage) {
  const auto script = Direct<IntroOutroMap5>(
      stage, {.map = 5,
              .introLineAt = 4,
              .outroLineAt = 2,
              .heroActsAt = 5.2f,
              .introChase = {.from = -52, .to = -9, .nearest = 2.2f, .furthest = 3},
              .outroChase = {.from = -22, .to = 8}});
  // Needs the finished script, since it fills the script's fields and adds the haul to the
  // script's owner.
  AddWagon(*script);
  script->anim = AddSemaphore(stage);

  script->cameraIntro = Film(stage, IntroShots());
  script->cameraOutro = Film(stage, OutroShots());
}

}  // namespace

// These spawn points replace the defaults and lie 26.7 to 32.3 m from the origin, inside the 25 to
// 35 m that Level asks for. The haze starts at 28, so it already touches the further ones.
Level GoodsYard() {
  return {
      .scenery = "places/goods_yard",
      .lighting = {.towardSun = {-0.4f, 0.6f, 0.35f},
                   .sun = Rgb(0x808c98),
                   .skyAmbient = Rgb(0x78889c),
                   .groundAmbient = Rgb(0x3c4044),
                   .zenith = Rgb(0x28323e),
                   .horizon = Rgb(0x84929e),
                   .clouds = 1,
                   .hazeStart = 28,
                   .hazeEnd = 210,
                   .sunGlow = 0.2f,
                   .sunDisc = 0},
      .ambience = "ambience_rain",
      .spawnPoints = {{-2.5f, -28}, {6, -30}, {0.3f, -32}, {-6.5f, -29}, {3, -26.5f}, {-4.5f, -32}},
      .dress = Dress,
      .direct = Shoot};
}

}  // namespace game::scenes
