/*
 * Steers the self-aiming crosshair across the HUD and holds the switch between it and the plain
 * one. Each frame Update drops a dying zombie, moves the crosshair toward one target through
 * AutoAim, and only then searches for whatever is missing, so a new find is aimed at from the next
 * frame. AutoAim settles the shared locked flag first, because the colour, the firing point and
 * the length of the step all follow from it.
 */
#include "mission/aim/auto_aim_view_finder.h"

#include "enemies/boss/boss_controller.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite_renderer.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game {
namespace {

// Also the starting distance of a search, so anything this far away or farther is never picked.
constexpr float kSearchRange = 1000;
/// In HUD units, across and up added together.
constexpr float kLockDistance = 10;
constexpr engine::Color kLockedColor{0.64f, 0.23f, 0.09f};
constexpr engine::Color kSeekingColor{0, 0.75f, 0.96f};

/// Picks, of the objects that it is offered, the first of those nearest to a point.
struct Nearest {
  engine::Vec3 from;
  float distance = kSearchRange;
  engine::Ref<engine::GameObject> object;

  void Offer(engine::Ref<engine::GameObject> candidate) {
    const float away = glm::distance(candidate->Position(), from);
    // On a tie the earlier candidate stays.
    if (away >= distance) return;
    distance = away;
    object = candidate;
  }
};

/// Runs `timer` down, and winds it up again when it is due.
bool IsDue(float& timer, float interval) {
  timer -= engine::time::Delta();
  if (timer > 0) return false;
  // Starts from the full interval again and drops the overshoot, so a search runs at most once a
  // call however long the frame was.
  timer = interval;
  return true;
}

}  // namespace

void AutoAimViewFinder::Update() {
  if (target_ && target_->IsDying()) target_ = {};

  // A boss who is immune is passed over, and the crosshair falls back to zombies and then props.
  if (targetboss && !targetboss->Immune) {
    AutoAim(*targetboss->HeadShotPlaceHolder);
  } else if (target_) {
    AutoAim(*target_->HeadShotPlaceHolder);
  } else if (targetObj_) {
    AutoAim(*targetObj_);
  }

  // The timer stands first behind the empty check, so it runs only while there is no prop. With a
  // prop in hand it keeps the value it was wound up to, and a lost prop is replaced after about
  // 0.2 seconds.
  if (!targetObj_ && IsDue(timeToFindObj_, kPropSearchInterval)) targetObj_ = FindObjects();
  if (!target_ && IsDue(timeToFind_, kZombieSearchInterval)) target_ = FindTarget();
}

engine::Ref<EnemyController> AutoAimViewFinder::FindTarget() const {
  // Nearness is measured from the player in the world, not from the crosshair on the HUD.
  Nearest nearest{gameController->playercontroller->Owner()->Position()};
  for (const auto& zombie : gameController->wavemanager->Zombies()) {
    if (!zombie->IsDying()) nearest.Offer(zombie->Owner());
  }
  return nearest.object ? nearest.object->Get<EnemyController>() : nullptr;
}

engine::Ref<engine::GameObject> AutoAimViewFinder::FindObjects() const {
  Nearest nearest{gameController->playercontroller->Owner()->Position()};
  for (const auto& prop : gameController->ShootingDownObjects) {
    // Entries of the list can be empty, and Offer reads the position of what it is given.
    if (prop) nearest.Offer(prop);
  }
  return nearest.object;
}

void AutoAimViewFinder::AutoAim(const engine::GameObject& target) {
  // On the HUD: the target, the crosshair, and the step between them.
  const engine::Vec2 pixel = cameraPersp->WorldToScreen(target.Position());
  // The two cameras share the screen's pixels, so a world point goes through the perspective
  // camera to a pixel and from there through the HUD camera to HUD units.
  const engine::Vec2 TargetOnScreen = cameraOrt->ScreenToWorld({pixel, 0});
  const engine::Vec2 ViewFinderOnScreen = Owner()->Position();
  const engine::Vec2 TargetOffset = TargetOnScreen - ViewFinderOnScreen;
  // An offset of (6, -3) adds up to 9 and locks; (6, 5) adds up to 11 and does not.
  locked = std::abs(TargetOffset.x) + std::abs(TargetOffset.y) <= kLockDistance;
  ColorViewFinder();

  if (locked) {
    ViewFinderOnPerspCam = pixel;
  } else {
    AimAtCross();
  }
  // Once locked, it covers the whole offset at once. Otherwise the offset adds up to more than 10,
  // so it is never zero when normalized and is over 7.07 long, which the default step of 7 cannot
  // overshoot.
  const engine::Vec2 step = locked ? TargetOffset : glm::normalize(TargetOffset) * speed;
  Owner()->SetPosition(Owner()->Position() + engine::Vec3(step, 0));
}

void AutoAimViewFinder::AimAtCross() {
  ViewFinderOnPerspCam = cameraOrt->WorldToScreen(Owner()->Position());
}

void AutoAimViewFinder::ColorViewFinder() {
  for (const auto& part : ViewFinders) part->color = locked ? kLockedColor : kSeekingColor;
}

float SwitchAutoAim::Clicked() {
  AutoAimIsOn = !AutoAimIsOn;
  UpdateAutoAim();
  return 0;
}

// Keeps exactly one of the two crosshairs active, and dims the button to half while the automatic
// one is off.
void SwitchAutoAim::UpdateAutoAim() {
  gameController->autoAimViewFinder->Owner()->SetActive(AutoAimIsOn);
  gameController->NormalViewFinder->SetActive(!AutoAimIsOn);
  engine::tween::FadeTo(Owner(), AutoAimIsOn ? 1 : 0.5f,
                        {.time = 0.5f, .ease = engine::Ease::OutQuad});
}

}  // namespace game
