#include "tools/playtest/driver/fighter.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "foundation/global.h"
#include "menus/loading/loading_game.h"
#include "mission/aim/auto_aim_view_finder.h"
#include "mission/consumables/grenade_button.h"
#include "mission/game_controller.h"
#include "mission/hud/mission_buttons.h"
#include "mission/player/player_controller.h"
#include "mission/result/gameplay_mission_status.h"
#include "tools/playtest/driver/session.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using game::GameController;

constexpr double kGlanceInterval = 0.08;
/// Long enough to have seen what the previous press did.
constexpr double kPressInterval = 0.5;

/// The share of the way to its mark that it turns in a frame.
constexpr float kAimGain = 0.22f;
/// Each frame's slip, in degrees, and how much of the drift is left a frame later. Together they
/// keep the aim about a third of a degree off: a head's width at 30 m.
constexpr float kSlip = 0.12f;
constexpr float kDriftKept = 0.96f;
/// It aims this much lower for each metre of range, so that a far miss still finds the chest.
constexpr float kHoldUnder = 0.005f;
/// It fires once its line of sight passes this near, in metres.
constexpr float kGoodEnough = 0.35f;

/// The turn to the right and the tilt upward that point z along `direction`.
Vec2 Bearing(Vec3 direction) {
  return glm::degrees(Vec2(std::atan2(direction.x, direction.z),
                           std::atan2(direction.y, std::hypot(direction.x, direction.z))));
}

bool IsFightOn(Ref<GameController> mission) {
  return mission && !GameController::isPause && engine::time::Scale() > 0 &&
         mission->playercontroller->ShootSpritePosition->IsActiveInScene();
}

/// The control that ends whatever is holding up the fight, if it can be tapped yet.
Ref<GameObject> WayOn(Ref<GameController> mission) {
  if (const auto loader = engine::Find<game::LoadingGame>())
    return loader->Button->IsActive() ? loader->Button : nullptr;
  if (!mission) return {};
  if (mission->SkipIntroOutroButton->IsActiveInScene()) return mission->SkipIntroOutroButton;
  if (const auto resume = engine::Find<game::ResumeButton>()) return resume->Owner();
  if (const auto decline = engine::Find<game::ReviveCancel>()) return decline->Owner();
  if (mission->GrenadeHint->IsActiveInScene()) return mission->playercontroller->GrenadeGO->Owner();
  return {};
}

}  // namespace

const char* NameOf(Outcome outcome) {
  return outcome == Outcome::Running ? "running" : outcome == Outcome::Won ? "won" : "lost";
}

Outcome Fighter::Fight(double seconds) {
  const double end = session_.Elapsed() + seconds;
  while (OutcomeSoFar() == Outcome::Running && session_.Elapsed() < end) Step();
  const Outcome outcome = OutcomeSoFar();
  LetGo();
  return outcome;
}

Outcome Fighter::OutcomeSoFar() {
  const auto mission = GameController::instance;
  if (!mission || !mission->HasStopped() || !game::GameplayMissionStatus::CanExitToMenu)
    return Outcome::Running;
  return game::Global::LastGameStatus() == game::LastGame::WIN ? Outcome::Won : Outcome::Lost;
}

void Fighter::Step() {
  const auto mission = GameController::instance;
  if (!IsFightOn(mission)) {
    GetPastInterruption();
    return;
  }
  Think(*mission);
  if (intent_.control && session_.Elapsed() >= nextPress_) {
    Press(intent_.control);
  } else {
    Aim(*mission);
    session_.Step();
  }
}

void Fighter::LetGo() {
  if (IsFightOn(GameController::instance)) {
    thumbs_.Lift();
  } else {
    thumbs_.LetGo();
  }
  thoughts_.clear();
  intent_ = {};
  session_.Step();
}

void Fighter::GetPastInterruption() {
  LetGo();
  const auto control = WayOn(GameController::instance);
  const bool isUnderPanel = !control && GameController::instance && engine::time::Scale() == 0;
  session_.Wait(session_.Reaction());

  if (control && control->IsActiveInScene()) {
    session_.WaitOutTapLock();
    if (const auto point = ScreenPoint(*control)) session_.Tap(*point);
  } else if (isUnderPanel) {
    session_.PressBack();
  }
}

void Fighter::Think(const GameController& mission) {
  const double now = session_.Elapsed();
  if (thoughts_.empty() || now - thoughts_.back().time >= kGlanceInterval) {
    const auto previous = thoughts_.empty() ? intent_.mark : thoughts_.back().intent.mark;
    thoughts_.push_back({now, Consider(mission, habits_, previous)});
  }
  if (engine::time::HasReached(now, thoughts_.front().time + session_.Reaction())) {
    intent_ = thoughts_.front().intent;
    thoughts_.pop_front();
  }
}

void Fighter::Aim(const GameController& mission) {
  wander_ = wander_ * kDriftKept + Vec2{random_.Range(-kSlip, kSlip), random_.Range(-kSlip, kSlip)};
  if (!intent_.mark) {
    thumbs_.ReleaseTrigger();
    return;
  }

  const game::PlayerController& player = *mission.playercontroller;
  const GameObject& eye = *player.PlayerCamera->Owner();
  Vec3 line = intent_.mark->Position() - eye.Position();
  const float range = glm::length(line);
  line.y -= range * kHoldUnder;
  Vec2 error = Bearing(line) + wander_ - Bearing(eye.Forward());
  error.x = engine::DeltaAngle(0, error.x);
  Vec2 turn = error * kAimGain;
  if (const float fastest = session_.Turn() * engine::time::Delta(); session_.Turn() > 0) {
    if (const float wanted = glm::length(turn); wanted > fastest) turn *= fastest / wanted;
  }
  thumbs_.Turn(turn);

  const bool isOnMark = mission.autoAimViewFinder->IsLive()
                            ? game::AutoAimViewFinder::locked
                            : glm::radians(glm::length(error)) * range < kGoodEnough;
  if (isOnMark) {
    thumbs_.HoldTrigger(player.cameragui->WorldToScreen(player.ShootSpritePosition->Position()));
  } else {
    thumbs_.ReleaseTrigger();
  }
}

void Fighter::Press(Ref<GameObject> control) {
  nextPress_ = session_.Elapsed() + kPressInterval;
  // The right thumb leaves the trigger for it, and only a finger that is alone makes a tap.
  thumbs_.Lift();
  session_.Step();
  if (const auto point = ScreenPoint(*control)) session_.Tap(*point);
}

}  // namespace playtest
