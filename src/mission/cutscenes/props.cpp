/*
 * Starts train tweens that run on after the call returns, and blows up the tunnel in a routine
 * that waits between its steps.
 */
#include "mission/cutscenes/props.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr float kFuseSeconds = 2;
constexpr float kTrainInSeconds = 12;

}  // namespace

engine::Routine TunelExplosion::TunellExplosion() {
  CameraShake->Owner()->SetActive(true);
  CameraShake->SetEnabled(true);
  // The shaking leads the blast by 2 seconds. The first map's train leaves at 3.5, so the big
  // stones are gone 1.5 seconds before it moves.
  co_await engine::Seconds(kFuseSeconds);
  Fire->Play();
  Smoke->Play();
  BigStones->SetActive(false);
  SmallStones->SetActive(true);
}

void TrainIn::Play() {
  engine::tween::MoveTo(Train, engine::Vec3(0),
                        {.time = kTrainInSeconds, .ease = engine::Ease::InOutSine});
}

void TrainMoving::MoveIn() {
  engine::tween::MoveTo(Owner(), TrainInPosition, {.time = TrainInTime, .ease = TrainInEaseType});
}

void TrainMoving::MoveOut() {
  engine::tween::MoveTo(Owner(), TrainOutPosition,
                        {.time = TrainOutTime, .ease = TrainOutEaseType});
}

}  // namespace game
