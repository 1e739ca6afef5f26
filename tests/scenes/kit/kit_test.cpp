/*
 * Taps, holds and measures the kit's controls as a player would meet them. The fixture gives every
 * test its own camera and canvas; points on the canvas are turned into screen positions, and a
 * counter on the control tells whether the press arrived. The sprite test needs none of this and
 * only looks pictures up.
 */
#include "scenes/kit/kit.h"

#include <gmock/gmock.h>

#include "engine/assets/atlas.h"
#include "engine/input/input.h"
#include "tests/support/frames.h"

namespace game::kit {
namespace {

struct PressCounter : engine::Component {
  int presses = 0;
  void OnPress() override { ++presses; }
};

class Kit : public testing::Test {
 protected:
  Vec2 OnScreen(Vec2 point) const { return camera->WorldToScreen({point, 0}); }

  // A new counter is added on each call, so earlier presses do not count. Exactly one press is
  // asked for, which makes a tap delivered twice fail as well.
  bool Reaches(Object control, Vec2 point) const {
    auto counter = control->Add<PressCounter>();
    support::RunFrames();
    support::Tap(OnScreen(point));
    return counter->presses == 1;
  }

  Ref<engine::Camera> camera = InterfaceCamera();
  Object canvas = Canvas("Screen");
};

TEST_F(Kit, ASmallButtonStillTakesAFingertipOnWhateverItLies) {
  Object button = Button(canvas, {.size = {40, 30}});
  Page(canvas, {});
  // The drawn button ends 20 across and 15 down from its centre. A tap 33 away on both axes must
  // still count, while one 40 to the side must not.
  EXPECT_TRUE(Reaches(button, {33, -33}));
  EXPECT_FALSE(Reaches(button, {40, 0}));
}

TEST_F(Kit, EveryBandTakesTapsUntilANearerDimmerCoversIt) {
  Object behind = Button(canvas, {.z = depth::kMap});
  // The bands have to be listed from far to near, since each round covers the button that the
  // round before left behind. The first assertion shows that the button could be reached until the
  // dimmer came.
  for (float z : {depth::kStartScreen, depth::kPane, depth::kOverPane, depth::kTopBar,
                  depth::kPopup, depth::kTutorial, depth::kOverlay}) {
    ASSERT_TRUE(Reaches(behind, {0, 0})) << z;
    Object band = Group(canvas, "Band", {}, z);
    Dimmer(band);
    ASSERT_FALSE(Reaches(behind, {0, 0})) << z;
    behind = Button(band, {});
  }
}

TEST_F(Kit, ASpotlightLetsTapsThroughItsHoleAlone) {
  Object button = Button(canvas, {.size = {400, 400}});
  // The hole spans 10 to 90 on both axes, so each outside point misses it by 10 while still lying
  // over the button.
  Spotlight(Canvas("Tutorial", depth::kTutorial), engine::Rect::Around({50, 50}, {80, 80}));
  EXPECT_TRUE(Reaches(button, {50, 50}));
  for (Vec2 outside : {Vec2(0, 50), Vec2(100, 50), Vec2(50, 0), Vec2(50, 100)})
    EXPECT_FALSE(Reaches(button, outside));
}

TEST_F(Kit, AButtonSinksUnderAFingerAndRisesWhenItIsLiftedOrHidden) {
  Object button = Button(canvas, {});
  // The hiding round comes last because it leaves the button inactive. There the finger is lifted
  // from a button already hidden, and the face must still return to full size.
  for (bool hide : {false, true}) {
    engine::input::FingerDown(0, OnScreen({0, 0}));
    support::RunFrames(2);
    EXPECT_LT(FaceOf(button)->LocalScale().x, 1);
    button->SetActive(!hide);
    engine::input::FingerUp(0, OnScreen({0, 0}));
    support::RunSeconds(0.3f);
    EXPECT_EQ(FaceOf(button)->LocalScale().x, 1);
  }
}

TEST_F(Kit, ABarsFillStaysInItsTrackWhateverTheRulesNumbers) {
  for (const FillTravel& travel :
       {FillTravel{-34, 100, 6, {1, 1.7f}}, FillTravel{-80, 0, 0, {0.6f, 1}}}) {
    Object fill = Bar(canvas, {.size = {206, 26}, .travel = travel});
    for (float share : {0.25f, 1.f}) {
      // The fill is moved and scaled together. For the first travel a share of 0.25 puts it at x =
      // -34 + 134 * 0.25 = -0.5, and its right edge must then be at 200 * 0.25 - 100 = -50, with
      // the left edge still at -100.
      fill->SetLocalPosition({engine::Lerp(travel.emptyX, travel.fullX, share), travel.y, -1});
      fill->SetLocalScale({travel.fullScale * Vec2(share, 1), 1});
      const engine::Rect bounds = fill->Get<engine::SpriteRenderer>()->Bounds();
      const Vec2 low = fill->WorldPose().Apply({bounds.min, 0});
      const Vec2 high = fill->WorldPose().Apply({bounds.max, 0});
      EXPECT_LT(glm::distance(low, Vec2(-100, -10)), 0.01f);
      EXPECT_LT(glm::distance(high, Vec2(200 * share - 100, 10)), 0.01f);
    }
  }
}

TEST(KitSprites, AreBakedForEveryBoostPileAndAchievement) {
  for (int boost = 0; boost <= 9; ++boost) EXPECT_NO_THROW(engine::FindPicture(BoostSprite(boost)));
  for (int id = 1; id <= 33; ++id) EXPECT_NO_THROW(engine::FindPicture(AchievementSprite(id)));
  for (int size = 1; size <= 5; ++size) {
    for (Coin coin : {Coin::Silver, Coin::Gold})
      EXPECT_NO_THROW(engine::FindPicture(PileSprite(coin, size)));
  }
}

}  // namespace
}  // namespace game::kit
