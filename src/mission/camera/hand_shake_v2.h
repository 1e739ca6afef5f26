#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Sways its object like a hand-held camera, in sine waves (small cycles) of random length and
/// direction, with a stronger one (a big cycle) at a steady rate. The position (Pos) and the
/// rotation (Rot) sway on their own.
class HandShakev2 : public engine::Component {
 public:
  /// How long a small cycle lasts.
  float mincykltime = 0.3f;
  float maxcykltime = 0.7f;
  /// How many of every 20 small cycles are big ones.
  int IloscCykliDuzychPos = 0;
  int IloscCykliDuzychRot = 0;
  /// A small cycle's height, in metres and in degrees.
  float MnoznikPos = 0;
  float MnoznikRot = 0;
  /// How many times higher a big cycle is.
  float MnoznikDuzegoCykluPos = 1;
  float MnoznikDuzegoCykluRot = 1;

  void Start() override;
  void Update() override;

  void Position();
  void Rotation();

 private:
  /// Small cycles from one big cycle to the next; 0 for none.
  int CykleDoDuzegoPos = 0, CykleDoDuzegoRot = 0;
  float timepos = 0, timerot = 0;
  float czascyklupos = 0, czascyklurot = 0;
  float wychyleniepos = 0, wychylenierot = 0;
  /// 0 until the first small cycle has passed, so the sway begins with the second.
  float mnozniksinusapos = 0, mnozniksinusarot = 0;
  int licznikcyklimalychpos = 0, licznikcyklimalychrot = 0;
  engine::Vec3 temppos{0}, temprot{0};
  engine::Vec3 przesunieciepos{0}, przesuniecierot{0};
};

}  // namespace game
