/*
 * Plays the game at random with fingers, keys, text and pauses, and throws as soon as a checked
 * balance is negative. Play and Escape loop over Act, which draws one weighted action. The actions
 * pass frames through Run, which notes the scene and checks the balances. Every choice draws from
 * the same dice, so adding, dropping or reordering a draw changes all that follows for a given
 * seed.
 */
#include "tools/playtest/driver/monkey.h"

#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_notices.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "mission/game_controller.h"
#include "progression/map/map_buttons.h"
#include "tools/playtest/driver/fighter.h"
#include "tools/playtest/driver/session.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::Global;
using game::MenuController;
namespace input = engine::input;

constexpr int kFirstFinger = 1003;
// A separate id lets this finger stay down while the first one taps.
constexpr int kSecondFinger = 1004;
constexpr float kShareOnControls = 0.85f;
constexpr int kRivals = 3;
/// Long enough to lose any mission by doing nothing.
constexpr double kEscapePatience = 900;
constexpr double kSecondsOfHelp = 5;
constexpr int kFramesToSettle = 40;

std::optional<Vec2> ReachablePoint(Ref<GameObject> object) {
  const auto point = ScreenPoint(*object);
  return point && engine::ObjectAt(*point) == object ? point : std::nullopt;
}

struct Control {
  /// The same for this control whenever its scene is built.
  std::string path;
  Vec2 point;
};

// Recurses up to the root, so B under A gives "/A/B". Siblings of the same name share a path, and
// with it their wear.
std::string PathOf(Ref<GameObject> object) {
  return object ? PathOf(object->Parent()) + '/' + object->name : "";
}

std::vector<Control> ReachableControls() {
  std::vector<Control> controls;
  for (const auto& collider : engine::FindAll<engine::Collider>()) {
    // Colliders on the world layer are no controls, and are left to the taps that land anywhere.
    if (!collider->IsLive() || collider->Owner()->GetLayer() == engine::kWorldLayer) continue;
    if (const auto point = ReachablePoint(collider->Owner()))
      controls.push_back({PathOf(collider->Owner()), *point});
  }
  return controls;
}

// The play button has to be reachable as well as present, because an open pane, a running action
// or something lying over it would keep the player from going on.
bool IsOnStartScreen() {
  const auto menu = MenuController::instance;
  const auto play = engine::Find<game::ButtonPlay>();
  return menu && play && !MenuController::IsTutorial && MenuController::BackButtonActive &&
         !menu->Currentpane() && !menu->LockAction() && ReachablePoint(play->Owner());
}

// Zero is allowed. Ammunition is checked just for the primary weapon, and skipped when there is
// none.
void RequireNoDebt() {
  const auto require = [](const char* what, int balance) {
    if (balance < 0) throw std::runtime_error(fmt::format("{} is at {}", what, balance));
  };
  require("silver", Global::SoftBalance());
  require("gold", Global::HardBalance());
  require("the grenade count", Global::Grenade());
  require("the medkit count", Global::Medkit());
  require("armour", Global::Armor());
  if (const int gun = game::GunData::GetPrimaryWeapon())
    require("ammunition", game::GunData::GetGunAmmo(gun));
}

}  // namespace

void Monkey::Play(double seconds) {
  const double end = session_.Elapsed() + seconds;
  // The first frame runs before any action. The clock is read between actions, so the last one may
  // run past the end.
  for (Run(1); session_.Elapsed() < end;) Act();
}

void Monkey::Escape() {
  const double end = session_.Elapsed() + kEscapePatience;
  Run(1);
  // Read once, after the first frame, as the page to get away from. Leaving the tutorial
  // altogether does not count as turning a page; then the start screen has to come up.
  const int page = MenuController::TutorialPage();
  const auto hasTurnedPage = [&] {
    return MenuController::IsTutorial && MenuController::TutorialPage() != page;
  };
  while (!IsOnStartScreen() && !hasTurnedPage()) {
    if (session_.Elapsed() > end)
      throw std::runtime_error("found no way out of " + engine::SceneName());
    // The tutorial's fight can be neither lost nor left, so it takes someone who can aim.
    if (MenuController::IsTutorial && game::GameController::instance && Chance(0.2f))
      Fighter(session_).Fight(kSecondsOfHelp);
    // Act presses back in 8 of 100 rolls too, so the share is at least 0.5 + 0.5 * 0.08 = 0.54.
    Chance(0.5f) ? PressBack() : Act();
    Run(kFramesToSettle);
  }
}

void Monkey::Act() {
  static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
      {62, &Monkey::Tap},      {12, &Monkey::Drag},          {8, &Monkey::UseTwoFingers},
      {8, &Monkey::PressBack}, {2, &Monkey::LeaveAndReturn}, {1, &Monkey::Type},
      {7, &Monkey::Idle}};
  // The shares have to add up to 100, or the highest rolls would find no action. A roll of 70
  // leaves 8 after Tap's 62, then falls below zero at Drag's 12, so it drags.
  int roll = random_.Range(0, 100);
  for (const auto& [percentage, action] : kPercentages) {
    if ((roll -= percentage) >= 0) continue;
    (this->*action)();
    break;
  }
  // Often no gap at all, to catch a screen in the middle of changing.
  Run(Chance(0.3f) ? 0 : random_.Range(1, 30));
}

void Monkey::Tap() {
  // Chosen once, so a triple tap hits the same spot even if the first tap has changed the screen.
  const Vec2 point = Target();
  for (int taps = Chance(0.15f) ? 3 : 1; taps > 0; --taps) {
    input::FingerDown(kFirstFinger, point);
    Run(1);
    input::FingerUp(kFirstFinger, point);
    Run(1);
  }
}

void Monkey::Drag() {
  const Vec2 from = Target(), to = Anywhere();
  const int frames = random_.Range(2, 30);
  input::FingerDown(kFirstFinger, from);
  for (int frame = 1; frame <= frames; ++frame) {
    Run(1);
    // With 4 frames the finger stands at 1/4, 1/2, 3/4 and then all of the way, so the lift below
    // happens where the last move ended.
    input::FingerMove(kFirstFinger, glm::mix(from, to, float(frame) / float(frames)));
  }
  Run(1);
  input::FingerUp(kFirstFinger, to);
  Run(1);
}

void Monkey::UseTwoFingers() {
  const Vec2 held = Chance(0.5f) ? Target() : Anywhere();
  input::FingerDown(kSecondFinger, held);
  Run(random_.Range(0, 30));
  // With the second finger still down, this taps in 70 of 100 cases, and presses back or leaves in
  // 15 each.
  Chance(0.7f) ? Tap() : Chance(0.5f) ? PressBack() : LeaveAndReturn();
  input::FingerUp(kSecondFinger, held);
  Run(1);
}

void Monkey::PressBack() {
  input::PressBack();
  Run(1);
}

void Monkey::LeaveAndReturn() {
  session_.App().SetPaused(true);
  constexpr float kDay = 24 * 60 * 60;
  // Steps the app directly while it is paused, with up to a minute in one go, or up to a day one
  // time in ten. The session's clock does not count it, and the balances are checked in the frame
  // after the return.
  session_.App().Step(random_.Range(0.f, Chance(0.1f) ? kDay : 60.f));
  session_.App().SetPaused(false);
  Run(1);
}

void Monkey::Type() {
  static constexpr const char* kTexts[] = {"7", "1999", "\b\b\b", "\n", "żółw %s {}"};
  input::Type(random_.Pick(kTexts));
  Run(1);
}

void Monkey::Idle() { Run(random_.Range(30, 120)); }

Vec2 Monkey::Target() {
  if (!Chance(kShareOnControls)) return Anywhere();
  const std::vector<Control> controls = ReachableControls();
  if (controls.empty()) return Anywhere();

  // The least worn of a few, which leads it deeper than the buttons that are always there.
  const Control* choice = &random_.Pick(controls);
  // A path not seen before starts at zero and beats any that has been used. If the first pick has
  // wear 4 and the rivals 2, 2 and 7, the first with 2 wins, since a tie changes nothing.
  for (int rival = 0; rival < kRivals; ++rival) {
    const Control& other = random_.Pick(controls);
    if (wear_[other.path] < wear_[choice->path]) choice = &other;
  }
  ++wear_[choice->path];
  return choice->point;
}

Vec2 Monkey::Anywhere() { return Vec2{random_.Value(), random_.Value()} * engine::screen::Size(); }

void Monkey::Run(int frames) {
  // Zero frames do nothing at all, not even the check.
  for (; frames > 0; --frames) {
    session_.Step();
    scenes_.insert(engine::SceneName());
    RequireNoDebt();
  }
}

}  // namespace playtest
