#include <numeric>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "enemies/waves/wave_manager.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_notices.h"
#include "engine/physics/collider.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/player/player_controller.h"
#include "scenes/kit/landmarks.h"
#include "scenes/kit/space.h"
#include "scenes/tutorial/guide.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/driver/fighter.h"
#include "tools/playtest/driver/pupil.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using engine::Vec2;
using playtest::PlayTutorial;
using support::Playthrough;

constexpr int kLastPage = 23;

std::vector<int> PagesFrom(int first) {
  std::vector<int> pages(kLastPage + 1 - first);
  std::iota(pages.begin(), pages.end(), first);
  return pages;
}

void ExpectToFinish(Playthrough& game, int from) {
  EXPECT_EQ(PlayTutorial(game.session), PagesFrom(from));
  game.Do("expect TutorialDone 1");
  EXPECT_EQ(engine::SceneName(), "Menu3.0");
  EXPECT_FALSE(engine::Find<scenes::Guide>());
}

engine::Ref<engine::GameObject> Pointed() { return engine::Find<scenes::Guide>()->Control(); }
GunController& Gun() { return *GameController::instance->playercontroller->GunInHand(); }

class OnEveryScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(OnEveryScreen, TheTutorialShowsEveryPageInOrder) {
  host::Options options = playtest::DefaultOptions();
  std::tie(options.width, options.height) = GetParam();
  Playthrough game(options);
  ExpectToFinish(game, 0);
}

engine::Rect Shrunk(const engine::Rect& rect, float by) { return {rect.min + by, rect.max - by}; }

bool Overlaps(const engine::Rect& a, const engine::Rect& b) { return !a.Intersection(b).IsEmpty(); }

std::string Where(const engine::Rect& rect) {
  return fmt::format("[{:.0f} {:.0f} to {:.0f} {:.0f}]", rect.min.x, rect.min.y, rect.max.x,
                     rect.max.y);
}

// The fingertip may rest on the control's rim, so a couple of units are let go.
TEST_P(OnEveryScreen, TheNoteAndTheHandLeaveTheControlAndTheHeadingsInSight) {
  host::Options options = playtest::DefaultOptions();
  std::tie(options.width, options.height) = GetParam();
  Playthrough game(options);
  int lessons = 0;
  PlayTutorial(game.session, std::numeric_limits<int>::max(), [&] {
    const auto guide = engine::Find<scenes::Guide>();
    const auto control = guide->Control();
    SCOPED_TRACE(fmt::format("page {}, {}", MenuController::TutorialPage(), control->name));
    const auto box = control->Get<engine::BoxCollider>();
    const engine::Rect target =
        Shrunk(engine::Rect::Around(box->WorldCentre(), box->size * control->WorldPose().scale), 2);
    const engine::Rect screen = engine::Rect::Around({}, kit::ScreenSize());
    for (const auto& [what, shown] : {std::pair("note", guide->Note()), {"hand", guide->Hand()}}) {
      const engine::Rect area = kit::Extent(*shown);
      EXPECT_EQ(area.Intersection(screen).Size(), area.Size()) << what << " off the screen";
      EXPECT_FALSE(Overlaps(area, target)) << what << " covers the control";
      for (const engine::Rect& heading : kit::LandmarksDownTo(control->Position().z)) {
        EXPECT_FALSE(Overlaps(area, heading)) << what << " covers a heading at " << Where(heading);
      }
    }
    EXPECT_FALSE(Overlaps(kit::Extent(*guide->Note()), kit::Extent(*guide->Hand())));
    ++lessons;
  });
  // Every page but the four that only give advice, and the map's lesson on the start screen.
  EXPECT_GE(lessons, 24 - 4 + 1);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, OnEveryScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                         std::pair(1600, 720), std::pair(2400, 1080)));

// The day's bonus shows under the goal in the tutorial's mission too.
TEST(Tutorial, ItsAdviceInTheFightLeavesTheGoalAndTheBonusInSight) {
  Playthrough game;
  for (const int page : {18, 22, 23}) {
    SCOPED_TRACE(page);
    PlayTutorial(game.session, page);
    game.Do("wait 0.5");
    const auto advice = GameController::instance->TutorialPages.at(page - 14);
    ASSERT_TRUE(advice->IsActiveInScene());
    const engine::Rect area = kit::Extent(*advice);
    const auto headings = kit::LandmarksDownTo(advice->Position().z);
    EXPECT_GE(headings.size(), 2u);
    for (const engine::Rect& heading : headings) {
      EXPECT_FALSE(Overlaps(area, heading)) << "covers " << Where(heading);
    }
  }
}

class StoppedAtPage : public testing::TestWithParam<int> {};

TEST_P(StoppedAtPage, TheTutorialStartsOverAtTheNextStart) {
  const platform::TemporaryFolder data;
  support::PlayInNewProcess("--data-dir " + data.Path().string(),
                            fmt::format("tutorial {}", GetParam()));
  host::Options options = playtest::DefaultOptions();
  options.dataFolder = data.Path();
  Playthrough game(options);
  ExpectToFinish(game, 0);
}

// Before anything is spent, with the gun bought, with the day's reward taken, and after the hints.
INSTANTIATE_TEST_SUITE_P(Tutorial, StoppedAtPage, testing::Values(0, 8, 14, 23));

TEST(Tutorial, StrayFingersAndTheBackKeyChangeNothing) {
  Playthrough game;
  for (int page = 0; page <= 21; ++page) {
    if (page == 14 || page == 18) continue;
    SCOPED_TRACE(page);
    PlayTutorial(game.session, page);
    const auto control = Pointed();
    const int silver = Global::SoftBalance();
    for (float x = 0.04f; x < 1; x += 0.115f) {
      for (float y = 0.06f; y < 1; y += 0.11f) {
        const Vec2 point = Vec2(x, y) * Vec2(engine::screen::Size());
        if (engine::ObjectAt(point) != control) game.session.Tap(point);
      }
    }
    const Vec2 target = playtest::TapPoint(control);
    game.Do(fmt::format("touch 0 down 640 1\ntouch 0 up {} {}\nwait 0.1", target.x, target.y));
    // From page 19 on, the back key is what the pages ask for.
    if (page < 19) game.Do("back\nwait 0.1\nback\nwait 0.1");

    ASSERT_EQ(MenuController::TutorialPage(), page);
    ASSERT_EQ(Pointed(), control);
    ASSERT_EQ(Global::SoftBalance(), silver);
  }
  ExpectToFinish(game, 21);
}

TEST(Tutorial, TheBackKeyPausesAndResumesAsThePagesSay) {
  Playthrough game;
  game.Do("tutorial 19\nback\nwait 0.1\nback\nwait 0.1");
  ExpectToFinish(game, 22);
}

TEST(Tutorial, AnEmptyGunAtThePurchaseAndAFullOneAtTheReloadLeadOn) {
  Playthrough game;
  game.Do("tutorial 16");
  Gun().Ammo = Gun().AmmoTotal = 0;
  game.Do("tutorial 17");
  Gun().Ammo = Gun().CS;
  game.Do("until text \"Fire a shot first\" 1");
  ExpectToFinish(game, 17);
}

TEST(Tutorial, AfterTheWholeCutsceneTheGrenadeHintHasZombiesToPointAt) {
  Playthrough game;
  game.Do("tutorial 17\ntap Reload\nuntil has SkipIntroButton\nuntil text \"Here they come\"");
  playtest::Fighter fighter(game.session);
  const double giveUp = game.session.Elapsed() + 90;
  const auto mission = GameController::instance;
  while (!mission->GrenadeHint->IsActive() && game.session.Elapsed() < giveUp) fighter.Step();
  EXPECT_TRUE(mission->GrenadeHint->IsActive());
  EXPECT_GE(mission->wavemanager->Zombies().size(), 3u);
  fighter.LetGo();
  ExpectToFinish(game, 18);
}

class WithSwitches : public testing::TestWithParam<bool> {};

TEST_P(WithSwitches, TheMenuPlaysMusicAndTheGunIsHeard) {
  const bool on = GetParam();
  Playthrough game;
  const auto isHeard = [&] { return game.Do("listen 0.5")["peak"] > 0.f; };
  game.Do("tutorial 0");
  Global::SetMusicVolume(on);
  Global::SetSoundVolume(false);
  EXPECT_EQ(isHeard(), on);

  Global::SetMusicVolume(false);
  Global::SetSoundVolume(on);
  game.Do("tutorial 15");
  const float calm = game.Do("listen 0.5")["peak"];
  engine::input::FingerDown(0, playtest::TapPoint(Pointed()));
  const float firing = game.Do("listen 0.5")["peak"];
  EXPECT_EQ(firing > 2 * calm, on);
  EXPECT_EQ(firing > 0, on);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, WithSwitches, testing::Bool());

}  // namespace
}  // namespace game
