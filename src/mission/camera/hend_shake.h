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
  /// Played in turn, over and over. There must be at least one.
  std::vector<Cycle> Cycles;

  void Start() override;
  void Update() override;

 private:
  enum class Direction { UP, DOWN, LEFT, RIGHT };

  struct Swing {
    float force = 0;
    float length = 0;
    float timeLeft = 0;
    Direction direction = Direction::UP;

    void Restart();
    /// To the right and upward.
    engine::Vec2 Advance(const engine::Curve& curve);
  };

  void StartCyles();
  void NextCycle();

  size_t index_ = 0;
  float time_ = 0;
  Swing position_;
  Swing rotation_;
  engine::Vec3 temppos_{0};
  engine::Vec3 temprot_{0};
};

}  // namespace game
