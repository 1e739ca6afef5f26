/*
 * Plays the tutorial by turns with a guide and a fighter. While a Guide exists, PlayTutorial gives
 * it reading time and Follow does what it points at; otherwise the fighter plays on. Once the
 * tutorial flag clears, LeaveResult sees the mission through and goes back to the menu. Waiting is
 * bounded by game time, so a page that leads nowhere ends in an exception.
 */
#include "tools/playtest/driver/pupil.h"

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"
#include "scenes/tutorial/guide.h"
#include "tools/playtest/driver/command.h"
#include "tools/playtest/driver/fighter.h"
#include "tools/playtest/driver/sight.h"
#include "tools/playtest/driver/start_up.h"

namespace playtest {
namespace {

using engine::Vec2;
using game::GameController;
using game::MenuController;
using game::scenes::Guide;

constexpr double kReadingTime = 0.25;
constexpr double kPatienceWithAPage = 180;
constexpr int kLookPage = 14;
constexpr int kSensitivityPage = 20;
constexpr int kDragFrames = 20;
/// Of the screen's width.
constexpr float kDragReach = 0.125f;

/// There and back, so that what was dragged ends up about where it was.
void Wiggle(Session& session, Vec2 at) {
  // On a screen 1600 wide a step is 0.125 * 1600 / 20 = 10, taken 20 times to the right and 20
  // times back.
  const Vec2 step(kDragReach * float(engine::screen::Width()) / kDragFrames, 0);
  engine::input::FingerDown(0, at);
  for (int frame = 0; frame < 2 * kDragFrames; ++frame) {
    session.Step();
    at += frame < kDragFrames ? step : -step;
    engine::input::FingerMove(0, at);
  }
  // Gives the last move a frame of its own before the finger lifts.
  session.Step();
  engine::input::FingerUp(0, at);
  session.Step();
}

void Follow(Session& session, const Guide& guide, int page) {
  // A guide may have no control to point at yet; then a frame passes and the caller looks again.
  if (!guide.Control()) return session.Step();
  const Vec2 point = TapPoint(guide.Control());
  if (page == kLookPage || page == kSensitivityPage) {
    Wiggle(session, point);
  } else {
    session.Tap(point);
  }
  session.Step();
}

bool IsShowing(int page) {
  const auto mission = GameController::instance;
  // Page numbers run on from the menu's list into the mission's, which counts from zero again. If
  // the mission's first page were 10, page 12 would be its entry 2. Without a mission such a page
  // is not showing.
  if (page < GameController::kFirstTutorialPage) {
    return MenuController::instance->TutorialPages.at(page)->IsActiveInScene();
  }
  return mission &&
         mission->TutorialPages.at(page - GameController::kFirstTutorialPage)->IsActiveInScene();
}

void LeaveResult(Session& session, float* lowestHealth) {
  Fighter fighter(session);
  const double giveUp = session.Elapsed() + kPatienceWithAPage;
  // Steps the fighter frame by frame, rather than leaving it all to Fight, so that health can be
  // read before each step.
  while (Fighter::OutcomeSoFar() == Outcome::Running && session.Elapsed() < giveUp) {
    if (const auto mission = GameController::instance; lowestHealth && mission) {
      *lowestHealth = std::min(*lowestHealth, mission->playercontroller->HP);
    }
    fighter.Step();
  }
  // Also reached when time ran out above, and then gives the fight one more stretch of the same
  // patience.
  if (fighter.Fight(kPatienceWithAPage) != Outcome::Won) {
    throw std::runtime_error("the tutorial's mission was not won");
  }
  session.WaitOutTapLock();
  session.Tap(TapPoint(ObjectsOfClass("NavToMenu").at(0)));
  ReachMenu(session);
}

}  // namespace

std::vector<int> PlayTutorial(Session& session, int lastPage,
                              const std::function<void()>& beforeEachTap, float* lowestHealth) {
  if (!MenuController::IsTutorial || !ObjectsOfClass("Loader").empty()) ReachMenu(session);
  // Tested again because the flag may differ once the menu has been reached.
  if (!MenuController::IsTutorial) throw std::runtime_error("the tutorial has been done");

  std::vector<int> pages;
  Fighter fighter(session);
  double giveUp = session.Elapsed() + kPatienceWithAPage;
  while (MenuController::IsTutorial) {
    const int page = MenuController::TutorialPage();
    if (const auto mission = GameController::instance; lowestHealth && mission) {
      *lowestHealth = std::min(*lowestHealth, mission->playercontroller->HP);
    }
    if (session.Elapsed() > giveUp) throw std::runtime_error(fmt::format("stuck on page {}", page));
    const bool isShowing = IsShowing(page);
    // A page is noted when it shows and differs from the last one noted, so 3, 3, 4 is kept as 3,
    // 4. That also restarts the clock, which makes the 180 seconds a limit for each page and not
    // for the whole tutorial.
    if (isShowing && (pages.empty() || pages.back() != page)) {
      pages.push_back(page);
      giveUp = session.Elapsed() + kPatienceWithAPage;
    }

    const auto guide = engine::Find<Guide>();
    if (guide) {
      // The fighter's fingers come up first, so that they do not mix with the guide's tap.
      fighter.LetGo();
      session.Wait(kReadingTime);
      // The page may turn during the reading time, and the guide found above may then belong to
      // the old one.
      if (page != MenuController::TutorialPage()) continue;
    }
    // Returns with the page still unanswered. If its guide has no control yet, the loop goes on
    // until there is something to follow.
    if (isShowing && page >= lastPage && (!guide || guide->Control())) return pages;
    if (guide) {
      if (beforeEachTap && guide->Control()) beforeEachTap();
      Follow(session, *guide, page);
    } else if (!isShowing && engine::time::Scale() == 0) {
      // The fighter would take this page's freeze for a panel, and press the back key.
      session.Step();
    } else {
      fighter.Step();
    }
  }
  fighter.LetGo();
  LeaveResult(session, lowestHealth);
  return pages;
}

void AddTutorialCommand(Commands& commands) {
  commands["tutorial"] = [](Session& session, const Words& words) -> Answer {
    // Without a word no page reaches the limit, so the tutorial is played to its end.
    const int lastPage = words.Has(0) ? words.Integer(0) : std::numeric_limits<int>::max();
    float lowest = std::numeric_limits<float>::max();
    Answer answer{{"pages", PlayTutorial(session, lastPage, {}, &lowest)}};
    // Health is reported when the tutorial was finished, not when the run stopped at a page.
    if (!MenuController::IsTutorial) {
      answer["health"] = game::Global::HealthLeft();
      answer["lowestHealth"] = lowest;
    }
    return answer;
  };
}

}  // namespace playtest
