/*
 * Steps tweens, curves and an Animator through simulated time and compares the outcome with values
 * worked out by hand. A test starts a motion, moves the clock on with RunSeconds or RunFrames, and
 * then reads the object back. The Animation fixture gives its tests a rig of three clips and a
 * head whose position shows what the animator does.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite_renderer.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

using support::RunSeconds;

TEST(Tween, CurvesFollowTheirEquations) {
  // InOutSine at a third is (1 - cos 60°) / 2 = 0.25, and OutExpo at 0.2 is 1 - 2^-2 = 0.75. The
  // last case pins the end: the bare formula would stop at 1 - 2^-10, about 0.999.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InOutSine, 1.f / 3, 0.25f},
      {Ease::OutExpo, 0.2f, 0.75f},     {Ease::OutExpo, 1, 1}};
  for (const auto& [ease, t, expected] : cases)
    EXPECT_NEAR(Eased(ease, t), expected, 1e-5) << int(ease);
}

TEST(Tween, ADelayedOneTakesOverFromItsOwnKindWhenItBegins) {
  const auto object = GameObject::Create("object");
  tween::MoveTo(object, {10, 0, 0},
                {.time = 2, .ease = Ease::Linear, .onComplete = [] { ADD_FAILURE(); }});
  tween::ScaleTo(object, Vec3(3), {.time = 2});
  // At 1 second the first move has reached x = 5 and this one takes over from there, so half a
  // second later x is 2.5. The replaced move must not report completion, while the scaling, being
  // of another kind, runs on to its end.
  tween::MoveTo(object, {0, 0, 0}, {.time = 1, .delay = 1, .ease = Ease::Linear});
  RunSeconds(1.5f);
  EXPECT_NEAR(object->Position().x, 2.5, 0.01);
  RunSeconds(1);
  EXPECT_EQ(object->Position(), Vec3(0));
  EXPECT_EQ(object->LocalScale(), Vec3(3));
}

TEST(Tween, FadesReachChildrenAndTurnsTakeTheShortWay) {
  const auto object = GameObject::Create("object");
  const auto sprite = object->AddChild("child")->Add<SpriteRenderer>();
  // A time of 0 has to take effect at the call, since no frame runs before the colour is read.
  tween::FadeTo(object, 0.25f, {.time = 0});
  EXPECT_EQ(sprite->color, kWhite.WithAlpha(0.25f));

  object->SetEuler({0, 0, 10});
  // From 10 to 330 the short way is 40 degrees back through 0, so halfway is -10, read as 350; the
  // long way would give 170.
  tween::RotateTo(object, {0, 0, 330}, {.time = 1, .ease = Ease::Linear});
  RunSeconds(0.5f);
  EXPECT_NEAR(object->Euler().z, 350, 0.1);
}

TEST(Curve, PassesThroughItsKeysAndStaysWithinThem) {
  // Keys need not be given in order of time. The steep rise beside the slow fall could make a
  // smooth curve swing above 1, which the loop looks for.
  const Curve curve{{1, 0}, {3, 0}, {1.2f, 1}};
  EXPECT_EQ(curve.Evaluate(0), 0);
  EXPECT_EQ(curve.Evaluate(1.2f), 1);
  EXPECT_EQ(curve.Evaluate(9), 0);
  for (float t = 1; t < 3; t += 0.05f)
    EXPECT_THAT(curve.Evaluate(t), testing::AllOf(testing::Ge(0), testing::Le(1)));
}

class Animation : public testing::Test {
 protected:
  Animation() {
    Rig rig = *ObjectRig({{.name = "Rise", .keys = {{0}, {1, {0, 4, 0}}}, .next = "Sway"},
                          {.name = "Sway", .keys = {{0}, {1, {2, 0, 0}}}, .loops = true},
                          {.name = "Fall", .keys = {{0}, {1, {0, -1, 0}}}}});
    rig.clips[1].cues = {{0, "Begin"}, {0.5f, "Middle"}};
    rig.clips[2].fadeIn = 0.5f;
    animator = head->Parent()->Add<Animator>(std::make_shared<Rig>(rig), "Rise");
    animator->Attach(head, "Root");
  }

  // Member initialisers run before the constructor's body, so Attach has a head to take. The head
  // starts at height 1, which adds to the clip's own y.
  Ref<GameObject> head = GameObject::Create("body")->AddChild("Head", {0, 1, 0});
  Ref<Animator> animator;
};

TEST_F(Animation, CarriesWhatIsAttachedAndIgnoresTheRunningState) {
  animator->speed = 0.5f;
  RunSeconds(0.5f);
  // At half speed the clip stands at 0.25 here. Playing the state that already runs must not
  // rewind it, so it ends at 0.5 with the head at 1 + 2; a restart would leave it at 1 + 1.
  animator->Play("Rise");
  RunSeconds(0.5f);
  EXPECT_NEAR(head->Position().y, 3, 0.01);
  EXPECT_THROW(animator->Play("Dance"), std::invalid_argument);
}

TEST_F(Animation, HandsOverToALoopThatFiresItsCuesEachTimeRound) {
  std::vector<std::string> cues;
  animator->onCue.Subscribe(head, [&](const std::string& cue) { cues.push_back(cue); });
  // Rise ends at 1 second; Sway fires Begin at 1, Middle at 1.5 and Begin again at 2, and the next
  // Middle is not due until 2.5.
  RunSeconds(2.25f);
  EXPECT_EQ(animator->State(), "Sway");
  EXPECT_THAT(cues, testing::ElementsAre("Begin", "Middle", "Begin"));
}

TEST_F(Animation, FadesIntoAStateAndHoldsItsLastPose) {
  RunSeconds(0.5f);
  animator->Play("Fall");
  support::RunFrames();
  // One frame into the half-second fade the pose is still close to Rise's 1 + 2; a hard cut would
  // show the start of Fall, at 1.
  EXPECT_NEAR(head->Position().y, 3, 0.05);
  RunSeconds(3);
  // Fall neither loops nor names a next state, so it stays on its last key: 1 - 1 = 0.
  EXPECT_NEAR(head->Position().y, 0, 1e-4);
}

}  // namespace
}  // namespace engine
