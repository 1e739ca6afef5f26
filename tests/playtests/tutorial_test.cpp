/*
 * Plays the tutorial with scripted input and checks what the player meets on the way. A
 * Playthrough runs the game, PlayTutorial carries it forward to a page or to the end, and
 * ExpectToFinish compares the pages still passed with those due. The layout tests collect what
 * shows beneath the guide with SightsBeneath and measure the light, the note and the hand against
 * it. Other tests disturb the tutorial with stray touches, a restart, odd ammunition or muted
 * sound and expect it to lead on. A session moves forward through the pages, so tests with several
 * stops visit them in rising order.
 */
#include <numeric>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "enemies/waves/wave_manager.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_notices.h"
#include "engine/physics/collider.h"
#include "engine/widgets/clip_rect.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/layers.h"
#include "menus/menu_controller.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/player/player_controller.h"
#include "scenes/kit/landmarks.h"
#include "scenes/kit/measures.h"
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

// Both ends are included: PagesFrom(21) has 23 + 1 - 21 = 3 entries, 21, 22 and 23.
std::vector<int> PagesFrom(int first) {
  std::vector<int> pages(kLastPage + 1 - first);
  std::iota(pages.begin(), pages.end(), first);
  return pages;
}

// `from` is the page on which the tutorial stands at the call, not the one after it, because
// PlayTutorial reports that page too. Besides the list of pages, the end needs three things: the
// stored mark, the return to the menu scene, and no guide left in it.
void ExpectToFinish(Playthrough& game, int from) {
  EXPECT_EQ(PlayTutorial(game.session), PagesFrom(from));
  game.Do("expect TutorialDone 1");
  EXPECT_EQ(engine::SceneName(), "Menu3.0");
  EXPECT_FALSE(engine::Find<scenes::Guide>());
}

// Needs a guide in the scene, so call it only while a page points at something.
engine::Ref<engine::GameObject> Pointed() { return engine::Find<scenes::Guide>()->Control(); }
// Needs a running mission with a gun in the player's hand. It hands out the gun itself, so a test
// can write its ammunition directly.
GunController& Gun() { return *GameController::instance->playercontroller->GunInHand(); }

class OnEveryScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(OnEveryScreen, TheTutorialShowsEveryPageInOrder) {
  host::Options options = playtest::DefaultOptions();
  std::tie(options.width, options.height) = GetParam();
  Playthrough game(options);
  ExpectToFinish(game, 0);
}

// Takes `by` off each of the four sides, so the size falls by twice that amount. If `by` is more
// than half a side, min passes max, which is why Body limits it.
engine::Rect Shrunk(const engine::Rect& rect, float by) { return {rect.min + by, rect.max - by}; }

bool Overlaps(const engine::Rect& a, const engine::Rect& b) { return !a.Intersection(b).IsEmpty(); }

std::string Where(const engine::Rect& rect) {
  return fmt::format("[{:.0f} {:.0f} to {:.0f} {:.0f}]", rect.min.x, rect.min.y, rect.max.x,
                     rect.max.y);
}

// The kinds are judged differently. A Word counts however large it is, a Picture matters only for
// the light that may not cut through it, and a Control may be partly lit.
enum class Kind { Word, Picture, Control };

/// Something that the player reads, looks at or taps, in interface units.
struct Sight {
  // Not owned, so a list of sights holds only while the scene keeps its objects. The layout test
  // builds a new one for each lesson.
  const engine::GameObject* object;
  engine::Rect area;
  Kind kind;
};

std::string Name(const Sight& sight) {
  const auto parent = sight.object->Parent();
  return fmt::format("{} of {} at {}", sight.object->name, parent ? parent->name : "nothing",
                     Where(sight.area));
}

/// Larger than this, a picture is a backdrop, and a collider a sheet that catches a page's taps.
constexpr Vec2 kLargestSight{420, 300};
// A renderer whose alpha is no higher than this counts as invisible, as at the end of a fade.
constexpr float kFaintest = 0.05f;

// The walk starts at the object itself, so an object is under itself. SightsBeneath relies on this
// to leave out the page as well as its children.
bool IsUnder(const engine::GameObject* object, const engine::GameObject& parent) {
  for (; object; object = object->Parent().Get()) {
    if (object == &parent) return true;
  }
  return false;
}

// If `inner` lies wholly inside, the intersection is `inner` itself, so the exact comparison of
// sizes holds. Whatever is cut off on a side makes the intersection smaller.
bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
  return outer.Intersection(inner).Size() == inner.Size();
}

/// A picture of the kit leaves room around itself for its shadow.
engine::Rect Body(const engine::Rect& picture) {
  return Shrunk(picture,
                std::min(kit::kShadowRoom, std::min(picture.Size().x, picture.Size().y) / 4));
}

/// The texts, pictures and controls of the screen beneath `page`, as far as they show: none of
/// what lies under a popup or a pane deeper than `depth`.
std::vector<Sight> SightsBeneath(const engine::GameObject& page, float depth) {
  std::vector<Sight> sights;
  // The order matters here: the area is clipped before its size is judged, so a tall picture in a
  // scrolling pane counts by the part that shows. One side over the limit is enough for a
  // backdrop, so a strip of 500 by 20 is dropped unless it is a Word.
  const auto add = [&](const engine::GameObject& object, engine::Rect area, Kind kind) {
    if (!object.IsActiveInScene() || object.GetLayer() != kInterfaceLayer) return;
    // A larger z lies deeper. Things up to one band behind `depth` still belong to the same layer
    // of the screen.
    if (object.Position().z > depth + kit::kDepthBand || IsUnder(&object, page)) return;
    if (const auto clip = engine::ClipRect::Around(object)) area = area.Intersection(*clip);
    const bool isBackdrop = area.Size().x > kLargestSight.x || area.Size().y > kLargestSight.y;
    if (area.IsEmpty() || (isBackdrop && kind != Kind::Word)) return;
    sights.push_back({&object, area, kind});
  };
  for (const auto& renderer : engine::FindAll<engine::Renderer>()) {
    if (renderer->ShownColor().a <= kFaintest) continue;
    const engine::GameObject& object = *renderer->Owner();
    if (dynamic_cast<const engine::Text*>(renderer.Get())) {
      add(object, kit::Extent(object), Kind::Word);
    } else if (dynamic_cast<const engine::SpriteRenderer*>(renderer.Get())) {
      add(object, Body(kit::Extent(object)), Kind::Picture);
    }
  }
  for (const auto& lettering : engine::FindAll<kit::Lettering>())
    add(*lettering->Owner(), kit::AreaOf(*lettering), Kind::Word);
  // A control is measured by its collider, the part that takes the tap, not by its picture. The
  // scale can be negative on a mirrored object, hence the absolute value. An object with both a
  // picture and a collider is listed once for each.
  for (const auto& box : engine::FindAll<engine::BoxCollider>()) {
    const engine::GameObject& object = *box->Owner();
    add(object,
        engine::Rect::Around(box->WorldCentre(), glm::abs(box->size * object.WorldPose().scale)),
        Kind::Control);
  }
  return sights;
}

// Each sight loses one unit per side first, so that things that merely touch do not count as
// covered. The result points into `sights` and is null if nothing is covered; it must not outlive
// or follow a change to that vector.
const Sight* FirstCovered(const std::vector<Sight>& sights, const engine::Rect& area) {
  const auto covered = std::ranges::find_if(
      sights, [&](const Sight& sight) { return Overlaps(area, Shrunk(sight.area, 1)); });
  return covered == sights.end() ? nullptr : &*covered;
}

/// On the screen, clear of its rim, and covering none of `sights` nor `clear`.
bool IsFree(const engine::Rect& place, const std::vector<Sight>& sights,
            const std::vector<engine::Rect>& clear) {
  constexpr float kRim = 8;
  return Contains(Shrunk(engine::Rect::Around({}, kit::ScreenSize()), kRim), place) &&
         !FirstCovered(sights, place) &&
         std::ranges::none_of(clear, [&](const auto& area) { return Overlaps(area, place); });
}

/// A free place for something of `size`.
std::optional<engine::Rect> FreePlace(const std::vector<Sight>& sights, Vec2 size,
                                      const std::vector<engine::Rect>& clear) {
  // Tries positions on a grid of 8 units, row by row from the lowest corner, and returns the first
  // that fits. A gap that fits only between two grid positions is not found, so an empty result
  // means no free place on the grid.
  constexpr float kStep = 8;
  const engine::Rect screen = engine::Rect::Around({}, kit::ScreenSize());
  for (float y = screen.min.y; y + size.y <= screen.max.y; y += kStep) {
    for (float x = screen.min.x; x + size.x <= screen.max.x; x += kStep) {
      const engine::Rect place{{x, y}, Vec2(x, y) + size};
      if (IsFree(place, sights, clear)) return place;
    }
  }
  return std::nullopt;
}

/// `rect` turned about the origin by a multiple of a right angle.
engine::Rect Turned(const engine::Rect& rect, float degrees) {
  // Two opposite corners are enough, since a right angle keeps the sides parallel to the axes. The
  // turn can swap which corner is the lower one, so min and max are sorted again. A 40 by 60
  // rectangle comes out as 60 by 40.
  const engine::Quat turn = engine::Euler({0, 0, degrees});
  const Vec2 a(turn * engine::Vec3(rect.min, 0)), b(turn * engine::Vec3(rect.max, 0));
  return {glm::min(a, b), glm::max(a, b)};
}

/// The hand, pointing at the middle of each side of `control` in turn, from outside it, as far as
/// it bobs back.
std::vector<engine::Rect> WaysToPoint(const engine::GameObject& hand, const engine::Rect& control) {
  constexpr float kBob = 18;
  const Vec2 fingertip(hand.Position());
  const float tilt = hand.Euler().z;
  const engine::Rect shown = kit::Extent(hand);
  // The hand's outline relative to its fingertip, with its present tilt taken out so that it
  // points up. Bobbing back then means reaching further down, so the room for it is added at the
  // bottom.
  engine::Rect upright = Turned({shown.min - fingertip, shown.max - fingertip}, -tilt);
  upright.min.y -= kBob;
  std::vector<engine::Rect> ways;
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    const Vec2 pointing(engine::Euler({0, 0, turn}) * engine::Vec3(0, 1, 0));
    // `pointing` lies along one axis, so one part of `toRim` is zero and the sum is half the
    // control's size in that direction. With a control 100 high and 5 units of picture above the
    // fingertip, the upright hand's tip goes 55 below the centre, and its top edge just meets the
    // rim.
    const Vec2 toRim = glm::abs(pointing) * control.Size() / 2.f;
    const Vec2 tip = control.Centre() - pointing * (toRim.x + toRim.y + upright.max.y);
    const engine::Rect way = Turned(upright, turn);
    ways.push_back({way.min + tip, way.max + tip});
  }
  return ways;
}

/// The glow round the light may brush what lies beside the control.
constexpr float kGlow = 10;

// A lesson's subject is its control, its words and what the light shows with them. The light
// takes in the whole of each text and picture that it falls on, and the note and the hand cover
// none of the subject, but for the rim of the control where the fingertip rests. Of the words and
// controls around, they cover none while they have a place that covers none; the note may shrink
// to three quarters of its size for it.
TEST_P(OnEveryScreen, TheNoteAndTheHandLeaveTheLessonAndTheScreenBeneathInSight) {
  constexpr float kSmallestNote = 0.75f;
  host::Options options = playtest::DefaultOptions();
  std::tie(options.width, options.height) = GetParam();
  Playthrough game(options);
  // Counts the runs of the callback. The checks inside it would pass unnoticed if it were never
  // called, so the end asks for at least 21.
  int lessons = 0;
  // The stop page is out of reach, so the tutorial is played to its end, with the callback run at
  // each lesson on the way.
  PlayTutorial(game.session, std::numeric_limits<int>::max(), [&] {
    const auto guide = engine::Find<scenes::Guide>();
    const auto control = guide->Control();
    SCOPED_TRACE(fmt::format("page {}, {}", MenuController::TutorialPage(), control->name));
    const float depth = control->Position().z;
    const std::vector<engine::Rect> headings = kit::LandmarksDownTo(depth);
    const engine::Rect lit = guide->Lit();
    const auto box = control->Get<engine::BoxCollider>();
    const engine::Rect rim =
        engine::Rect::Around(box->WorldCentre(), glm::abs(box->size * control->WorldPose().scale));
    std::vector<Sight> subject, others;
    for (const Sight& sight : SightsBeneath(*guide->Owner(), depth)) {
      const bool isLit = Contains(lit, sight.area);
      const Vec2 inLight = lit.Intersection(sight.area).Size();
      // A sight that is partly lit fails only if the light reaches more than 10 units into it on
      // both axes. An overlap of 10 by 200 is taken for the glow, one of 11 by 11 is a cut.
      EXPECT_TRUE(isLit || sight.kind == Kind::Control || inLight.x <= kGlow || inLight.y <= kGlow)
          << "the light cuts through " << Name(sight);
      // Pictures were needed only for the check of the light. The control is left out here because
      // its rim, drawn in a little, is added below.
      if (sight.object == control.Get() || sight.kind == Kind::Picture) continue;
      (isLit || IsUnder(sight.object, *control) ? subject : others).push_back(sight);
    }
    // Two units off the rim here and one more in FirstCovered leave the fingertip three units in
    // which to rest on the control.
    subject.push_back({control.Get(), Shrunk(rim, 2), Kind::Control});

    const engine::Rect screen = engine::Rect::Around({}, kit::ScreenSize());
    const engine::Rect note = kit::Extent(*guide->Note()), hand = kit::Extent(*guide->Hand());
    for (const auto& [what, area] : {std::pair("note", note), {"hand", hand}}) {
      EXPECT_TRUE(Contains(screen, area)) << what << " off the screen";
      if (const Sight* own = FirstCovered(subject, area)) {
        ADD_FAILURE() << what << " covers the lesson's " << Name(*own);
      }
      for (const engine::Rect& heading : headings) {
        EXPECT_FALSE(Overlaps(area, heading)) << what << " covers a heading at " << Where(heading);
      }
    }
    EXPECT_FALSE(Overlaps(note, lit)) << "the note covers the light";
    EXPECT_FALSE(Overlaps(note, hand));
    if (const Sight* covered = FirstCovered(others, hand)) {
      std::vector<engine::Rect> clear = headings;
      clear.insert(clear.end(), {note, Shrunk(rim, 2)});
      // Covering something is accepted if the other sides are no better. A side counts as better
      // only if the hand, with its bobbing, would be clear there of the subject, the headings, the
      // note, the control and the things around it.
      for (const engine::Rect& way : WaysToPoint(*guide->Hand(), rim)) {
        EXPECT_FALSE(IsFree(way, subject, clear) && IsFree(way, others, {}))
            << "the hand covers " << Name(*covered) << ", though it could point from "
            << Where(way);
      }
    }
    if (const Sight* covered = FirstCovered(others, note)) {
      // Dividing by the present scale gives the note's full size first. A note that shows 300 wide
      // at scale 1 may shrink to 225, while one already at 0.75 stays as it is.
      const Vec2 smallest = note.Size() * kSmallestNote / guide->Note()->LocalScale().x;
      std::vector<Sight> all = others;
      all.insert(all.end(), subject.begin(), subject.end());
      std::vector<engine::Rect> clear = headings;
      clear.insert(clear.end(), {lit, hand});
      // `*free` in the message is read only when the check fails, which is just when there is a
      // place to name.
      const auto free = FreePlace(all, smallest, clear);
      EXPECT_FALSE(free) << "the note covers " << Name(*covered) << ", though " << Where(*free)
                         << " is free";
    }
    ++lessons;
  });
  // Every page but the four that only give advice, and the map's lesson on the start screen.
  EXPECT_GE(lessons, 24 - 4 + 1);
}

// Both tests of the suite run on each size: one of 4:3, one of 16:9 and two of 20:9 that differ in
// pixels.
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
    // The mission's list of pages starts at tutorial page 14, so pages 18, 22 and 23 are entries
    // 4, 8 and 9.
    const auto advice = GameController::instance->TutorialPages.at(page - 14);
    ASSERT_TRUE(advice->IsActiveInScene());
    const engine::Rect area = kit::Extent(*advice);
    const auto headings = kit::LandmarksDownTo(advice->Position().z);
    // Without this, an empty list of headings would let the loop below pass with nothing compared.
    EXPECT_GE(headings.size(), 2u);
    for (const engine::Rect& heading : headings) {
      EXPECT_FALSE(Overlaps(area, heading)) << "covers " << Where(heading);
    }
  }
}

class StoppedAtPage : public testing::TestWithParam<int> {};

TEST_P(StoppedAtPage, TheTutorialStartsOverAtTheNextStart) {
  const platform::TemporaryFolder data;
  // The first run takes place in a process of its own, so the data folder is all that links it to
  // the second. The folder is declared before the game and so outlives it.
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
    // Nine columns by nine rows, 81 points over the screen. Points that hit the control are passed
    // over, as a tap there would rightly turn the page.
    for (float x = 0.04f; x < 1; x += 0.115f) {
      for (float y = 0.06f; y < 1; y += 0.11f) {
        const Vec2 point = Vec2(x, y) * Vec2(engine::screen::Size());
        if (engine::ObjectAt(point) != control) game.session.Tap(point);
      }
    }
    const Vec2 target = playtest::TapPoint(control);
    // The finger goes down at the edge of the screen and lifts on the control. That slide must not
    // count as a tap on it.
    game.Do(fmt::format("touch 0 down 640 1\ntouch 0 up {} {}\nwait 0.1", target.x, target.y));
    // From page 19 on, the back key is what the pages ask for.
    if (page < 19) game.Do("back\nwait 0.1\nback\nwait 0.1");

    // Page, control and purse must be as before. These are assertions because once the tutorial
    // has slipped, the results of later pages mean nothing.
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
  // With both counts at zero, page 16 must still lead on to page 17.
  Gun().Ammo = Gun().AmmoTotal = 0;
  game.Do("tutorial 17");
  Gun().Ammo = Gun().CS;
  game.Do("until text \"Fire a shot first\" 1");
  ExpectToFinish(game, 17);
}

TEST(Tutorial, AfterTheWholeCutsceneTheGrenadeHintHasZombiesToPointAt) {
  Playthrough game;
  // Waits for the skip button to appear but does not tap it, so the cutscene runs its full length.
  game.Do("tutorial 17\ntap Reload\nuntil has SkipIntroButton\nuntil text \"Here they come\"");
  playtest::Fighter fighter(game.session);
  // The limit is in the session's own time. If the hint never comes, the loop ends after 90
  // seconds and the check below reports it.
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
  // Sound is off here, so whatever is heard is the music.
  EXPECT_EQ(isHeard(), on);

  Global::SetMusicVolume(false);
  Global::SetSoundVolume(on);
  game.Do("tutorial 15");
  const float calm = game.Do("listen 0.5")["peak"];
  engine::input::FingerDown(0, playtest::TapPoint(Pointed()));
  const float firing = game.Do("listen 0.5")["peak"];
  // The first comparison tells the shots from the background, which was measured before the finger
  // went down. With the switch off both peaks should be zero, and the second comparison asks for
  // complete silence.
  EXPECT_EQ(firing > 2 * calm, on);
  EXPECT_EQ(firing > 0, on);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, WithSwitches, testing::Bool());

}  // namespace
}  // namespace game
