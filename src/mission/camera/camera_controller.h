#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/game_object.h"

namespace game {

/// How one gun kicks: curves over 0 to 1, and the degrees of view that each adds at a value of 1.
struct CameraAnim {
  std::string Name;
  engine::Curve ShotAC;
  engine::Curve ReloadAC;
  float Shotvalue = 0;
  float Reloadvalue = 0;
};

/// Kicks the field of view of the camera on its object, the one that draws the held gun.
class CameraController : public engine::Component {
 public:
  static constexpr float kFieldOfView = 35;

  /// By gun id - 1. A gun without an entry does not kick.
  std::vector<CameraAnim> CameraAnimations;

  void Shot(int ID, float time);
  void Reload(int ID, float time);
  /// A blow shows as blood on the HUD and leaves the camera steady.
  void Hited() {}

  void OnDisable() override { SetKick(0); }

 private:
  const CameraAnim* Focused() const;
  engine::Routine ShotCorutine();
  engine::Routine ReloadCorutine();
  engine::Routine Kick(engine::Curve CameraAnim::*curve, float CameraAnim::*value);
  void SetKick(float degrees);

  /// The entry of the gun that kicks, and how long its kick lasts.
  int focusID = 0;
  float _Time = 0;
  engine::RoutineHandle shotKick_;
  engine::RoutineHandle reloadKick_;
};

}  // namespace game
