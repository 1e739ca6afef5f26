#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/game_object.h"

namespace game {

/// One spell of a hand-held sway. Its length and strengths are drawn from these ranges.
struct Cycle {
  std::string name;
  /// One swing, over 0 to 1.
  engine::Curve CycleCurve;
  /// How many swings of the position and of the rotation it holds.
  int CurveInCyclePos = 1;
  int CurveInCycleRot = 1;
  float MinRangeSec = 1;
  float MaxRangeSec = 1;
  float MinForcePos = 0;
  float MaxForcePos = 0;
  float MinForceRot = 0;
  float MaxForceRot = 0;
};

/// Sways its object like a hand-held camera, in swings that each go up, down, left or right.
class HendShake : public engine::Component {
 public:
  /// The last two are never drawn.
  enum class Direction { UP, DOWN, LEFT, RIGHT, ZP, ZM };

  /// Played in turn, over and over. There must be at least one.
  std::vector<Cycle> Cycles;

  void Start() override;
  void Update() override;

  void StartCyles();
  void NextCycle();

 private:
  int index = 0;
  /// Seconds left in the cycle.
  float time = 0;
  /// The length of one swing, and what is left of the present one.
  float timeoncurvepos = 0, timeoncurverot = 0;
  float temptimeoncurvepos = 0, temptimeoncurverot = 0;
  float forcepos = 0, forcerot = 0;
  Direction positiondirectionpos = Direction::UP;
  Direction positiondirectionrot = Direction::UP;
  engine::Vec3 temppos{0};
  engine::Vec3 temprot{0};
};

}  // namespace game
