/*
 * Drives the pieces of the mission display through scripted time and samples them at chosen
 * moments. Each test builds its own battle or bare object, sets an effect going, runs engine time
 * with RunSeconds and reads alpha, scale, position or time scale. The waits add up, so changing
 * one of them shifts the later samples of that test.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "mission/hud/alert_show.h"
#include "mission/hud/displays.h"
#include "mission/hud/gui_controller.h"
#include "mission/tutorial/tutorial_arrow.h"
#include "tests/support/battle.h"

namespace game {
namespace {

using engine::GameObject;
using support::Battle;
using support::RunFrames;
using support::RunSeconds;

float AlphaOf(engine::Ref<GameObject> object) {
  return object->GetInChildren<engine::Renderer>()->color.a;
}

TEST(Hud, BloodFlashesOnBothSidesAtAHit) {
  Battle battle;
  const auto& gui = *battle.mission->guicontroller;
  battle.player->Hit(1);
  RunSeconds(0.25f);
  EXPECT_EQ(AlphaOf(gui.BloodL) + AlphaOf(gui.BloodR), 2);
  RunSeconds(0.3f);
  EXPECT_EQ(AlphaOf(gui.BloodL) + AlphaOf(gui.BloodR), 0);
}

TEST(Hud, TheAlertBlinksThreeTimesAndGoes) {
  const auto sign = GameObject::Create("Sign");
  sign->Add<engine::SpriteRenderer>();
  const auto alert = sign->Add<AlertShow>();
  alert->Sounds.resize(2);
  EXPECT_EQ(AlphaOf(sign), 0);

  alert->Show();
  RunSeconds(0.35f);
  // The samples fall 0.35, 0.75, 1.15 s and so on after Show: three pairs of 1 and 0.4, then two
  // zeros, the second of which proves that the sign stays gone.
  for (const float alpha : {1.f, 0.4f, 1.f, 0.4f, 1.f, 0.4f, 0.f, 0.f}) {
    EXPECT_NEAR(AlphaOf(sign), alpha, 0.01);
    RunSeconds(0.4f);
  }
}

TEST(Hud, AnIconStoppedWhileSwellingStillReturnsToItsSize) {
  const auto icon = GameObject::Create("Icon");
  const auto pulse = icon->Add<IconPulse>();
  pulse->StartPulse();
  RunSeconds(0.25f);
  pulse->StopPulse();
  EXPECT_GT(icon->LocalScale().x, 1.2f);
  RunSeconds(0.45f);
  EXPECT_EQ(icon->LocalScale().x, 1);
  RunSeconds(0.2f);
  EXPECT_EQ(icon->LocalScale().x, 1);
}

TEST(Hud, SlowMotionRecoversFromAStandstill) {
  engine::Build([] {
    const auto script = GameObject::Create("Slow motion")->Add<TimeStopScript>();
    // The curve lies at 0 up to 1 and climbs to 1 at 2, so the scale can only recover if the
    // script goes on advancing while game time stands still.
    script->curve = {{0, 0}, {1, 0}, {2, 1}};
    script->timetostop = 1;
  });
  RunSeconds(0.9f);
  EXPECT_EQ(engine::time::Scale(), 1);
  RunSeconds(0.6f);
  EXPECT_LT(engine::time::Scale(), 0.1);
  RunSeconds(2);
  EXPECT_EQ(engine::time::Scale(), 1);
}

TEST(Hud, TutorialArrowsSwingOppositeWays) {
  const auto right = GameObject::Create("Right", {}, {100, 0, 0});
  const auto left = GameObject::Create("Left", {}, {100, 0, 0});
  right->Add<TutorialArrow>();
  left->Add<TutorialArrowLeft>();
  RunSeconds(1.5f);
  EXPECT_NEAR(right->Position().x, 110, 0.1);
  EXPECT_NEAR(left->Position().x, 90, 0.1);
}

}  // namespace
}  // namespace game
