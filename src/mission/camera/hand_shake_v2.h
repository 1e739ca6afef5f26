#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Sways its object like a hand-held camera, in sine waves of random length and direction, with a
/// stronger one at a steady rate. The position (Pos) and the rotation (Rot) sway on their own.
class HandShakev2 : public engine::Component {
 public:
  /// How long a wave lasts.
  float mincykltime = 0.3f;
  float maxcykltime = 0.7f;
  /// How many of every 20 waves are strong ones.
  int IloscCykliDuzychPos = 0;
  int IloscCykliDuzychRot = 0;
  /// A wave's height, in metres and in degrees.
  float MnoznikPos = 0;
  float MnoznikRot = 0;
  /// How many times higher a strong wave is.
  float MnoznikDuzegoCykluPos = 1;
  float MnoznikDuzegoCykluRot = 1;

  void Start() override;
  void Update() override;

 private:
  struct Wave {
    /// Each axis of a direction is drawn between this and 1.
    float lowestDirection;
    float time = 0;
    float length = 0;
    /// 0 until the first wave has passed, so the sway begins with the second.
    float frequency = 0;
    int count = 0;
    engine::Vec3 direction{0};
  };

  void Position();
  void Rotation();
  /// The offset of a sway whose ordinary waves are 1 high.
  engine::Vec3 Advance(Wave& wave, int strongWaves, float strongFactor) const;

  Wave position_{.lowestDirection = -1};
  Wave rotation_{.lowestDirection = 0};
  engine::Vec3 temppos_{0};
  engine::Vec3 temprot_{0};
};

}  // namespace game
