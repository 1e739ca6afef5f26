/*
 * Keeps a cloud crossing the screen by tweening it and setting it back by one crossing at the end.
 */
#include "mission/display/cloud.h"

#include "engine/tween/tween.h"

namespace game {
namespace {

const engine::Vec3 kCrossing{1200, 1200, 0};
constexpr float kEdge = 700;

}  // namespace

void Cloud::Update() {
  const engine::Vec3 position = Owner()->LocalPosition();
  if (position.x <= kEdge && position.y <= kEdge) return;
  // The old tween has to end first, since Reset starts a new one. From x 701 the cloud goes back
  // to -499.
  engine::tween::Stop(Owner());
  Reset();
}

void Cloud::MoveTo() {
  engine::tween::MoveLocalTo(
      Owner(), Owner()->LocalPosition() + kCrossing,
      {.time = Time, .ease = engine::Ease::Linear, .onComplete = WhileAlive(&Cloud::Reset)});
}

void Cloud::Reset() {
  Owner()->SetLocalPosition(Owner()->LocalPosition() - kCrossing);
  MoveTo();
}

}  // namespace game
