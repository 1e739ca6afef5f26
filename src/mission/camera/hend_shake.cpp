#include "mission/camera/hend_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {

using engine::Dice;

void HendShake::Start() {
  temppos_ = Owner()->Position();
  temprot_ = Owner()->Euler();
  StartCyles();
}

void HendShake::Update() {
  time_ -= engine::time::Delta();
  if (time_ < 0) {
    NextCycle();
    return;
  }
  const engine::Curve& curve = Cycles[index_].CycleCurve;
  Owner()->SetPosition(temppos_ + engine::Vec3(position_.Advance(curve), 0));
  const engine::Vec2 turn = rotation_.Advance(curve);
  Owner()->SetEuler(temprot_ + engine::Vec3(-turn.y, turn.x, 0));
}

void HendShake::StartCyles() {
  const Cycle& cycle = Cycles.at(index_);
  position_.force = Dice().Range(cycle.MinForcePos, cycle.MaxForcePos);
  rotation_.force = Dice().Range(cycle.MinForceRot, cycle.MaxForceRot);
  time_ = Dice().Range(cycle.MinRangeSec, cycle.MaxRangeSec);
  position_.length = time_ / float(cycle.CurveInCyclePos);
  rotation_.length = time_ / float(cycle.CurveInCycleRot);
  position_.Restart();
  rotation_.Restart();
}

void HendShake::NextCycle() {
  if (++index_ >= Cycles.size()) index_ = 0;
  StartCyles();
}

void HendShake::Swing::Restart() {
  timeLeft = length;
  direction = Direction(Dice().Range(0, int(Direction::RIGHT) + 1));
}

engine::Vec2 HendShake::Swing::Advance(const engine::Curve& curve) {
  static const engine::Vec2 kWays[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  timeLeft -= engine::time::Delta();
  const engine::Vec2 offset = kWays[int(direction)] * curve.Evaluate(1 - timeLeft / length) * force;
  if (timeLeft <= 0) Restart();
  return offset;
}

}  // namespace game
