/*
 * Feeds fingers and keys to a mission and checks how far the view turns, when the gun fires and
 * where the touch zones lie. The Looking tests share a fixture whose drags leave finger 0 down, so
 * a test can go on moving it. The TouchZones tests set the screen size before they build a range
 * and then compare the zones with each other and with the other buttons.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/input/key_control.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "mission/consumables/grenade_button.h"
#include "mission/consumables/medkit_button.h"
#include "mission/guns/gun_buttons.h"
#include "mission/hud/gui_controller.h"
#include "mission/input/mouse_looking.h"
#include "mission/input/touch_zone.h"
#include "tests/support/firing_range.h"

namespace game {
namespace {

using namespace support;
using engine::Vec2;
using engine::input::FingerDown;
using engine::input::FingerMove;
using engine::input::FingerUp;

struct Looking : testing::Test {
  // Members are built before this body runs, so the range already exists while this time passes.
  Looking() { RunSeconds(1.1f); }

  /// To the right and upward, in degrees.
  Vec2 Turned() const {
    const engine::Vec3 angles = engine::Find<MouseLooking>()->Owner()->LocalEuler();
    // DeltaAngle turns 350 into -10, so a turn to the left reads as negative. Pitch is negated to
    // make upward positive.
    return {engine::DeltaAngle(0, angles.y), -engine::DeltaAngle(0, angles.x)};
  }
  static void Drag(Vec2 from, Vec2 to, int frames = 20) {
    FingerDown(0, from);
    // The press gets a frame of its own, so the move that follows is seen as a drag from there.
    RunFrames();
    FingerMove(0, to);
    RunFrames(frames);
  }

  FiringRange range;
};

TEST_F(Looking, FollowsADragWhileAKeyFiresAndAnotherThrows) {
  // Keys arrive as fingers with negative numbers and cannot be confused with finger 0.
  FingerDown(-1, *engine::KeyControl::PointOf(' '), true);
  FingerDown(-2, *engine::KeyControl::PointOf('G'), true);
  // Distances count in thousandths of the screen: 320 of 1280 pixels make 250 and turn the view by
  // about 7.33 degrees, 72 of 720 make 100 and about 2.93.
  Drag({400, 300}, {720, 372});
  // A quarter of the width and a tenth of the height, at the default sensitivity.
  EXPECT_NEAR(Turned().x, 250 * 2 * 4 * 0.22 / 60, 0.01);
  EXPECT_NEAR(Turned().y, 100 * 2 * 4 * 0.22 / 60, 0.01);
  EXPECT_GT(range.mission->Shots, 0);
}

TEST_F(Looking, TurnsNoFurtherWhenFramesAreSlow) {
  Drag({400, 300}, {720, 300}, 0);
  // Twenty long frames must give the same turn as twenty short ones, so the turn must not be
  // multiplied by the frame time.
  for (int frame = 0; frame < 20; ++frame) engine::StepFrame(0.1f);
  EXPECT_NEAR(Turned().x, 250 * 2 * 4 * 0.22 / 60, 0.01);
}

TEST_F(Looking, IgnoresTheRightThirdAndDoesNotLeapWhenAFingerComesOutOfIt) {
  // The right third begins near x = 853, so this finger lands inside it and ends just outside. Its
  // further move to 800 must not turn the view either.
  Drag({1000, 400}, {852, 420});
  FingerMove(0, {800, 400});
  RunFrames(20);
  EXPECT_EQ(Turned(), Vec2(0));
}

TEST_F(Looking, StopsAtItsLimitAndSpreadsTheCrosshairByTheShortWayRound) {
  const auto look = engine::Find<MouseLooking>();
  look->maximumY = 5;
  // Starts close to zero so that the drag to the left carries the heading across it, where angles
  // jump by 360. Taken the long way round, the difference would spread the crosshair far beyond
  // the limit of 3.
  range.player->Owner()->SetEuler({0, 1, 0});
  RunSeconds(3);
  Drag({600, 100}, {300, 700}, 6);
  EXPECT_NEAR(Turned().y, 5, 0.01);
  EXPECT_GT(range.player->Aim, 1.01);
  EXPECT_LT(range.player->Aim, 3);
}

TEST_F(Looking, AFingerThatSlidesOffTheFireButtonFiresUntilItIsLifted) {
  FingerDown(0, {400, 400});
  FingerDown(1, range.PointOf(range.player->ShootSpritePosition));
  RunFrames();
  FingerMove(1, {900, 400});
  RunSeconds(1);
  FingerUp(1, {900, 400});
  // Lets the lifting take effect before the shots are counted.
  RunFrames(2);
  const int shots = range.mission->Shots;
  EXPECT_GT(shots, 2);
  RunSeconds(1);
  EXPECT_EQ(range.mission->Shots, shots);
}

using TouchZones = testing::TestWithParam<std::pair<int, int>>;

TEST_P(TouchZones, HoldTheirOwnButtonAndNothingElse) {
  engine::screen::SetSize(GetParam().first, GetParam().second);
  FiringRange range({.primary = kCoilGun, .secondary = kPistol});
  const PlayerController& player = *range.player;
  const GUIController& gui = *range.mission->guicontroller;

  struct Zone {
    engine::Ref<engine::GameObject> button;
    engine::Rect area;
  };
  const auto zone = [&](engine::Ref<engine::GameObject> centre, const TouchZone& size) {
    return Zone{centre, engine::Rect::Around(range.PointOf(centre), 2.f * size.halfSize)};
  };
  const Zone zones[] = {
      {engine::Find<Shooting>()->Owner(), zone(player.ShootSpritePosition, kFireZone).area},
      zone(player.ReloadGO->Owner(), kReloadZone),
      zone(player.GrenadeGO->Owner(), kConsumableZone),
      zone(player.MedkitGO->Owner(), kConsumableZone),
      zone(player.BuyAmmoGO->Owner(), kBuyAmmoZone),
      zone(gui.SkipOverheat, kCoolDownZone)};

  for (const Zone& own : zones) {
    EXPECT_TRUE(own.area.Contains(range.PointOf(own.button)));
    EXPECT_TRUE(engine::Rect({{0, 0}, engine::screen::Size()}).Contains(range.PointOf(own.button)));
    for (const Zone& other : zones) {
      EXPECT_TRUE(&own == &other || own.area.Intersection(other.area).IsEmpty())
          << &own - zones << " and " << &other - zones;
    }
    for (const auto& box : gui.GameInterface->GetAllInChildren<engine::BoxCollider>()) {
      if (box->Owner() == own.button.Get() || !box->Owner()->Get<IClickable>()) continue;
      // Collider sizes refer to a screen 768 high: at a height of 480, a size of 100 covers 62.5
      // pixels.
      const Vec2 size = Vec2(box->size) * float(engine::screen::Height()) / 768.f;
      const auto button = engine::Rect::Around(range.PointOf(box->Owner()), size);
      EXPECT_TRUE(own.area.Intersection(button).IsEmpty())
          << &own - zones << " and the button at " << button.Centre().x << ", "
          << button.Centre().y;
    }
  }
}

// The shapes run from 4:3 to 20:9; a wider or narrower screen moves the buttons in relation to
// each other.
INSTANTIATE_TEST_SUITE_P(, TouchZones,
                         testing::Values(std::pair(640, 480), std::pair(1024, 768),
                                         std::pair(1280, 720), std::pair(2400, 1080)));

}  // namespace
}  // namespace game
