/*
 * Plays a list of sway cycles, each cut into equal swings of position and of rotation that run on
 * separate countdowns. StartCyles draws the strengths and the length of a cycle, Update plays its
 * curve once per swing, and NextCycle moves on when the time runs out. Each swing is an offset
 * from the pose recorded in Start.
 */
#include "mission/camera/hend_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {
namespace {

using engine::Dice;
using Direction = HendShake::Direction;

// The upper bound is left out of the draw, so the 1 added lets RIGHT come up.
Direction DrawDirection() { return Direction(Dice().Range(0, int(Direction::RIGHT) + 1)); }

/// To the right and upward.
engine::Vec2 Way(Direction direction) {
  // In the order of the enum, whose value is the index; ZP and ZM have no entry.
  static const engine::Vec2 kWays[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  return kWays[int(direction)];
}

}  // namespace

void HendShake::Start() {
  temppos = Owner()->Position();
  temprot = Owner()->Euler();
  StartCyles();
}

void HendShake::Update() {
  const float step = engine::time::Delta();
  time -= step;
  temptimeoncurvepos -= step;
  temptimeoncurverot -= step;
  if (time < 0) return NextCycle();

  const engine::Curve& curve = Cycles[size_t(index)].CycleCurve;
  // The countdown becomes progress from 0 to 1: with 0.2 of 0.5 seconds left, the curve is read at
  // 0.6.
  const float pos = curve.Evaluate(1 - temptimeoncurvepos / timeoncurvepos) * forcepos;
  Owner()->SetPosition(temppos + engine::Vec3(Way(positiondirectionpos) * pos, 0));
  const engine::Vec2 turn = Way(positiondirectionrot) *
                            (curve.Evaluate(1 - temptimeoncurverot / timeoncurverot) * forcerot);
  // Up and down turn about the x axis, with the sign reversed, and left and right about the y
  // axis.
  Owner()->SetEuler(temprot + engine::Vec3(-turn.y, turn.x, 0));

  if (temptimeoncurvepos <= 0) {
    temptimeoncurvepos = timeoncurvepos;
    positiondirectionpos = DrawDirection();
  }
  if (temptimeoncurverot <= 0) {
    temptimeoncurverot = timeoncurverot;
    positiondirectionrot = DrawDirection();
  }
}

void HendShake::StartCyles() {
  const Cycle& cycle = Cycles.at(size_t(index));
  forcepos = Dice().Range(cycle.MinForcePos, cycle.MaxForcePos);
  forcerot = Dice().Range(cycle.MinForceRot, cycle.MaxForceRot);
  time = Dice().Range(cycle.MinRangeSec, cycle.MaxRangeSec);
  // The swing counts divide the time, so they must be above 0: 6 seconds with 3 swings gives 2
  // seconds each.
  timeoncurvepos = temptimeoncurvepos = time / float(cycle.CurveInCyclePos);
  timeoncurverot = temptimeoncurverot = time / float(cycle.CurveInCycleRot);
  positiondirectionpos = DrawDirection();
  positiondirectionrot = DrawDirection();
}

void HendShake::NextCycle() {
  if (++index >= int(Cycles.size())) index = 0;
  StartCyles();
}

}  // namespace game
