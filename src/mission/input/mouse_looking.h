#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace engine {
class Camera;
}

namespace game {

class GameController;
class GrenadeButton;
class MedkitButton;

/// Turns its object, the mission's view, as a finger drags over the left two thirds of the screen.
class MouseLooking : public engine::Component {
 public:
  engine::Ref<GameController> gameController;
  /// The limits of the turn to the right (X) and of the tilt upward (Y), in degrees.
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  /// A finger on either button holds the view still.
  engine::Ref<GrenadeButton> GrenadeGO;
  engine::Ref<MedkitButton> MedkitGO;
  using Needs = engine::Needs<&MouseLooking::gameController, &MouseLooking::GrenadeGO,
                              &MouseLooking::MedkitGO>;
  engine::Ref<engine::Camera> cameragui;
  /// The newest finger's offset in pixels from each button, kept from frame to frame.
  float posforgrenadex = 0, posforgrenadey = 0, posformedkitx = 0, posformedkity = 0;

  /// The pixel column from which on a finger no longer turns the view.
  static float LookZoneEnd();
  /// The turn and tilt that a drag adds up to at the present sensitivity.
  static engine::Vec2 DegreesPerPixel();

  void Start() override;
  void Update() override;

 private:
  void StartCheck() { startCheck_ = true; }
  void WidenAim();
  bool IsOnConsumable();
  void Follow(const engine::input::Touch& touch);
  void Turn();

  engine::Quat originalRotation_ = engine::kNoRotation;
  /// The view's angles as of the previous frame.
  engine::Vec3 rot_{0};
  float rotationX_ = 0;
  float rotationY_ = 0;
  /// The turn and the tilt at the end of the previous frame.
  float rotationXtemp = 0;
  float rotationYtemp = 0;
  /// The finger that turned the view in the previous frame, the point that trails it, and where
  /// the finger is now.
  std::optional<int> finger_;
  engine::Vec2 controllerPositionTemp_{0};
  engine::Vec2 controllerPositionNext{0};
  bool startCheck_ = false;
  bool screenTouched_ = false;
};

}  // namespace game
