/*
 * Adds to the shared cutscenes what single maps do with their own props. Cutscene calls the Stage
 * hooks while it starts or skips a cutscene, and the steps in the scripts call the camera methods
 * later, by time.
 */
#include "mission/cutscenes/maps.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "mission/cutscenes/props.h"
#include "mission/props/prop_effects.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

const Vec3 kWagonOnTheLine{0, 0.1531557, 44};
const Vec3 kWagonOnTheSiding{-9, 0.1531557, 14};

}  // namespace

// The old shot's object stays active with just its camera off. An empty target ends the last shot
// without starting another.
void ThreeShotCutscene::Cut(Ref<GameObject> from, Ref<GameObject> to) {
  from->GetInChildren<engine::Camera>()->SetEnabled(false);
  if (!to) return;
  to->SetActive(true);
  to->GetInChildren<engine::Camera>()->SetEnabled(true);
}

void IntroOutroMap1::OffCamera3() {
  ThreeShotCutscene::OffCamera3();
  ShowHero(false);
}

void IntroOutroMap1::Cut(Ref<GameObject> from, Ref<GameObject> to) {
  from->SetActive(false);
  ThreeShotCutscene::Cut(from, to);
}

void IntroOutroMap1::StageIntro() { Train->Get<engine::Animator>()->Play("Intro"); }

void IntroOutroMap1::StageOutro() { outro->StartOutro(); }

// Takes the animator out of "Intro" before Skip puts the train at its final position.
void IntroOutroMap1::StageSkippedIntro() { Train->Get<engine::Animator>()->Play("Empty"); }

void IntroOutroMap2::StageOutro() {
  if (!bridge) return;
  // The swing takes 3 seconds and this map's train leaves after 3.5, so the bridge is in place
  // half a second before.
  const engine::tween::Options swing{.time = 3, .ease = engine::Ease::InOutQuad};
  engine::tween::MoveLocalTo(bridge2, Vec3(0), swing);
  engine::tween::RotateTo(bridge, Vec3(0), swing);
}

void IntroOutroMap3::OffCameraIntro2() {
  ShowHero(false);
  Show(cameraIntro2, false);
}

void IntroOutroMap5::StageIntro() {
  if (wagon) wagon->SetPosition(kWagonOnTheLine);
}

void IntroOutroMap5::StageOutro() {
  if (moveObjectToPositionOutro) moveObjectToPositionOutro->ForceStart();
  if (anim) anim->Play("Outro");
  // The wagon jumps from x 0, where the train runs, to x -9.
  if (wagon) wagon->SetPosition(kWagonOnTheSiding);
}

void BreakdownCutscene::StageOutro() {
  if (!smoke) return;
  for (const auto& plume : smoke->GetAllInChildren<engine::ParticleSystem>()) plume->Stop();
}

void IntroOutroMap8::ShowLoad(bool isAboard) {
  Show(CratesOnGround, !isAboard);
  Show(CratesOnTrain, isAboard);
}

void IntroOutroMap9::ShowLoad(bool isAboard) {
  Show(BalesOnGround, !isAboard);
  Show(BalesOnTrain, isAboard);
}

}  // namespace game
