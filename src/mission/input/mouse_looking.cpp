#include "mission/input/mouse_looking.h"

#include <cmath>
#include <ranges>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "mission/consumables/grenade_button.h"
#include "mission/consumables/medkit_button.h"
#include "mission/game_controller.h"
#include "mission/input/touch_zone.h"
#include "mission/player/player_controller.h"

namespace game {
namespace {

using engine::input::Touch;

constexpr float kSettleTime = 1;
/// Degrees a second, for each step of sensitivity, while the finger leads by a whole screen.
constexpr float kTurnRate = 220;
/// How much of the finger's lead is spent in each frame.
constexpr float kCatchUp = 0.5f;
constexpr float kSpreadPerDegree = 0.1f;
/// The tutorial page that teaches looking, and the degrees that pass it.
constexpr int kLookPage = 14;
constexpr float kTutorialTurn = 2;

/// A key presses its own control and has no part in looking.
auto Fingers() {
  return engine::input::Touches() |
         std::views::filter([](const Touch& touch) { return !touch.fromKey; });
}

const Touch* LookingFinger() {
  if (engine::time::Scale() <= 0) return nullptr;
  for (const Touch& touch : Fingers()) {
    if (touch.position.x < MouseLooking::LookZoneEnd()) return &touch;
  }
  return nullptr;
}

/// Goes by the frame time that the game asks for. The lead is spent by the frame, so with the real
/// one every slow frame would throw the aim, and a slow device would turn several times as far.
engine::Vec2 TurnPerPixelOfLead() {
  const float frameTime = engine::time::Scale() / float(engine::time::TargetFrameRate());
  return frameTime * float(Global::Sensitivity() + 1) * kTurnRate / engine::screen::Size();
}

}  // namespace

float MouseLooking::LookZoneEnd() { return float(engine::screen::Width() / 3 * 2); }

engine::Vec2 MouseLooking::DegreesPerPixel() { return TurnPerPixelOfLead() / kCatchUp; }

void MouseLooking::Start() {
  rot_ = Owner()->Euler();
  originalRotation_ = Owner()->LocalRotation();
  Invoke(&MouseLooking::StartCheck, kSettleTime);
}

void MouseLooking::Update() {
  if (GameController::isPause) return;
  WidenAim();
  if (startCheck_ && engine::input::AnyHeld()) screenTouched_ = true;
  if (!screenTouched_) return;

  const Touch* touch = IsOnConsumable() ? nullptr : LookingFinger();
  if (!touch) {
    finger_.reset();
    return;
  }
  Follow(*touch);
  if (std::abs(rotationX_) + std::abs(rotationY_) > kTutorialTurn)
    MenuController::AdvanceTutorial(kLookPage);
  Turn();
}

void MouseLooking::WidenAim() {
  const engine::Vec3 rotnormalized = Owner()->Euler();
  for (int axis = 0; axis < 3; ++axis) {
    const float turned = std::abs(engine::DeltaAngle(rot_[axis], rotnormalized[axis]));
    gameController->playercontroller->Aim += turned * kSpreadPerDegree;
  }
  rot_ = rotnormalized;
}

bool MouseLooking::IsOnConsumable() {
  const engine::GameObject& grenade = *GrenadeGO->Owner();
  const engine::GameObject& medkit = *MedkitGO->Owner();
  const Touch* newest = nullptr;
  for (const Touch& touch : Fingers()) {
    newest = &touch;
    TouchZone::Measure(touch, grenade, *cameragui, posforgrenadex, posforgrenadey);
    TouchZone::Measure(touch, medkit, *cameragui, posformedkitx, posformedkity);
  }
  return newest &&
         (kConsumableZone.Holds(*newest, {posforgrenadex, posforgrenadey}, grenade, *cameragui) ||
          kConsumableZone.Holds(*newest, {posformedkitx, posformedkity}, medkit, *cameragui));
}

void MouseLooking::Follow(const Touch& touch) {
  // A finger that takes over in mid-drag starts afresh too, or the view would leap to meet it.
  controllerPositionNext = touch.position;
  if (touch.phase == engine::input::TouchPhase::Began || finger_ != touch.id)
    controllerPositionTemp_ = controllerPositionNext;
  finger_ = touch.id;

  const engine::Vec2 turn =
      (controllerPositionNext - controllerPositionTemp_) * TurnPerPixelOfLead();
  rotationX_ = rotationXtemp + turn.x;
  rotationY_ = rotationYtemp + turn.y;
  controllerPositionTemp_ = engine::Lerp(controllerPositionTemp_, controllerPositionNext, kCatchUp);
}

void MouseLooking::Turn() {
  if (std::abs(rotationX_) >= 360) rotationX_ = rotationXtemp = 0;
  rotationX_ = std::clamp(rotationX_, minimumX, maximumX);
  rotationY_ = std::clamp(rotationY_, minimumY, maximumY);
  rotationXtemp = rotationX_;
  rotationYtemp = rotationY_;
  Owner()->SetLocalRotation(originalRotation_ * engine::AngleAxis(rotationX_, engine::kUp) *
                            engine::AngleAxis(rotationY_, -engine::kRight));
}

}  // namespace game
