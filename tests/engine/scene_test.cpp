/*
 * Exercises the life of objects, components, routines and events by running frames and reading
 * back what happened. Diary writes its callbacks into one shared list, which TakeCalls empties, so
 * a check sees what came since the last one. Actor and Runner count instead, from updates,
 * routines, delayed calls and events, and TakeCensus tells what is still alive. Destruction and
 * scene loads are completed by the frame, so RunFrames stands between such an act and the check of
 * its effect.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/tween/tween.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

struct Diary : Component {
  void OnCreate() override { calls.push_back("create"); }
  void OnEnable() override { calls.push_back("enable"); }
  void Start() override { calls.push_back("start"); }
  void Update() override { calls.push_back("update"); }
  void OnDisable() override { calls.push_back("disable"); }
  void OnDestroy() override { calls.push_back("destroy"); }
};

// The frame spares a class each per-frame call that it leaves as it is; an override in a base
// counts.
struct LateDiary : Diary {};
// "Inherits" means left as Component has it. LateDiary overrides nothing itself, but Diary's
// Update counts, so the frame must still call it.
static_assert(!InheritsUpdate<LateDiary> && InheritsFixedStep<LateDiary>);
static_assert(InheritsUpdate<Component> && InheritsAnimate<Diary>);

TEST(Scene, AStaleRefStaysEmptyWhenItsSlotIsReused) {
  const Ref<GameObject> old = GameObject::Create("old");
  Destroy(old);
  // Destroying again before the frame ends must do no harm.
  Destroy(old);
  EXPECT_TRUE(old) << "it lives to the end of the frame";
  RunFrames();
  // Made once the old object is gone, so it may take over the same slot; the old Ref must still
  // read as empty and differ from the new one.
  const Ref<GameObject> heir = GameObject::Create("heir");
  EXPECT_FALSE(old);
  EXPECT_NE(old, heir);
  EXPECT_THROW(old->SetActive(false), std::logic_error);
}

TEST(Scene, AComponentSleepsUntilItsObjectIsShown) {
  const Ref<GameObject> pane = Instantiate([] {
    const auto root = GameObject::Create("pane");
    root->AddChild("child")->Add<Diary>();
    // Hidden before Instantiate ends, so the child has not woken and its Diary holds nothing, not
    // even "create".
    root->SetActive(false);
    return root;
  });
  RunFrames();
  EXPECT_THAT(TakeCalls(), IsEmpty());

  pane->SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("create", "enable", "start", "update"));

  pane->SetActive(false);
  pane->SetActive(true);
  // Hiding and showing act at once, but Destroy waits for the end of the frame, so one update
  // still comes first. No second "start" appears, although the object was shown again.
  Destroy(pane);
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("disable", "enable", "update", "disable", "destroy"));
}

TEST(Scene, ALoadSparesOnlyWhatIsKept) {
  RegisterScene("Next", [] { GameObject::Create("new"); });
  const auto lost = GameObject::Create("lost");
  const auto kept = GameObject::Create("root")->AddChild("kept");
  // Marks a child, not a root: it must outlive the load in its own right.
  KeepAcrossScenes(kept);

  const auto load = LoadSceneInBackground("Next");
  RunFrames();
  // After one frame the load must still be under way, with the old scene in place.
  EXPECT_TRUE(lost && !load->isDone);
  ASSERT_TRUE(support::RunUntil([&] { return load->isDone; }));
  EXPECT_TRUE(!lost && kept && FindObject("new"));
  EXPECT_THROW(LoadScene("Nowhere"), std::invalid_argument);
}

/// Follows its glow and its lamps without looking; a spare may be missing.
struct Signal : Component {
  Ref<GameObject> Glow;
  std::vector<Ref<GameObject>> Lamps;
  // Left out of Needs, so it may stay empty without raising a failure.
  Ref<GameObject> Spare;
  using Needs = engine::Needs<&Signal::Glow, &Signal::Lamps>;
};

TEST(Scene, ANeedLeftUnsetIsNamedInALineAsItsSceneOrCopyWakes) {
  const auto post = GameObject::Create("post");
  // Without this the load would destroy post, and the emptied Ref would spoil Lamps as well as
  // Glow.
  KeepAcrossScenes(post);
  RegisterScene("Yard", [&] {
    const auto signal = GameObject::Create("signal")->AddChild("arm")->Add<Signal>();
    signal->Lamps = {post};
    signal->Owner()->Add<Diary>();
  });
  LoadScene("Yard");
  RunFrames();
  EXPECT_EQ(FailureCount(), 1);
  // The line gives the scene, the path to the object, the component and the field.
  EXPECT_EQ(LastFailure(), "Yard: signal/arm/Signal.Glow is not set");
  EXPECT_THAT(TakeCalls(), ElementsAre("create", "enable", "start", "update"))
      << "it wakes all the same";

  const Template lamp = [&] {
    const auto root = GameObject::Create("lamp");
    const auto signal = root->Add<Signal>();
    signal->Glow = root;
    signal->Lamps = {root, {}};
    return root;
  };
  Instantiate(lamp);
  EXPECT_EQ(FailureCount(), 2);
  EXPECT_EQ(LastFailure(), "lamp: lamp/Signal.Lamps is not set") << "one empty Ref spoils a list";

  Build([&] {
    // The copy's list still holds an empty Ref when Instantiate returns, and is put right before
    // Build ends, so no third failure is counted.
    const auto signal = Instantiate(lamp)->Get<Signal>();
    signal->Lamps = {post};
  });
  GameObject::Create("later")->Add<Signal>();
  EXPECT_EQ(FailureCount(), 2) << "a copy is judged as the outermost build ends, and what is added "
                                  "outside a build is set by hand afterwards";
  // Other tests count failures from zero, so the two provoked here are cleared.
  ForgetFailures();
}

TEST(Scene, FollowingAnEmptyRefNamesWhatItPointedTo) {
  const Ref<Signal> none;
  // EXPECT_THROW would check the type alone; the error has to be caught to compare its wording.
  try {
    none->Glow = {};
    ADD_FAILURE() << "it did not throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "followed an empty Ref<Signal>");
  }
}

TEST(Scene, TransformsComposeAndSurviveANewParent) {
  const auto parent = GameObject::Create("parent", {}, {1, 0, 0});
  const auto child = parent->AddChild("child", {0, 0, 2});
  EXPECT_EQ(child->Position(), Vec3(1, 0, 2));
  // A quarter turn takes the child's offset from z to x and the scale doubles it: 1 + 2 * 2 = 5.
  // Leaving its parent must keep its place in the world, so the child's own scale becomes 2.
  parent->SetEuler({0, 90, 0});
  parent->SetLocalScale(Vec3(2));
  EXPECT_LT(glm::distance(child->Position(), Vec3(5, 0, 0)), 1e-5f);
  child->SetParent({});
  EXPECT_LT(glm::distance(child->Position(), Vec3(5, 0, 0)), 1e-5f);
  EXPECT_EQ(child->LocalScale(), Vec3(2));

  // Angles are read back between 0 and 360, so -30 returns as 330.
  child->SetEuler({-30, 200, 45});
  EXPECT_LT(glm::distance(child->Euler(), Vec3(330, 200, 45)), 1e-3f);
}

/// Runs `deed` from inside one kind of callback, and counts everything that it is called for.
struct Actor : Component {
  Action deed;
  bool actsInUpdate = false;
  int ticks = 0;
  Event<> signal;

  void Update() override {
    ++ticks;
    // The flag is cleared before the deed runs, so the deed is done once even if the object goes
    // on updating.
    if (std::exchange(actsInUpdate, false)) deed();
  }
  Routine Tick() {
    // Adds one for each frame it lives through and never ends by itself, so a growing count gives
    // away a routine that should have stopped.
    for (;; ++ticks) co_await NextFrame();
  }
  Routine Act() {
    co_await NextFrame();
    deed();
    // Goes on into Tick, so that a routine that outlives its own deed shows up in the count and
    // the census.
    co_await Tick();
  }
};

enum class Inside { Update, Routine, DelayedCall, Event, TweenCompletion };
enum class Deed { Destroy, Hide, ChangeScene };

class Rug : public testing::TestWithParam<std::tuple<Inside, Deed>> {};

TEST_P(Rug, CanBePulledFromUnderAnyCallback) {
  const auto [inside, deed] = GetParam();
  RegisterScene("Empty", [] {});
  const auto object = GameObject::Create("actor");
  const auto actor = object->Add<Actor>();
  actor->deed = [object, deed = deed] {
    if (deed == Deed::Destroy) Destroy(object);
    if (deed == Deed::Hide) object->SetActive(false);
    if (deed == Deed::ChangeScene) LoadScene("Empty");
  };
  // This routine and the tween of 100 seconds are bystanders: neither would end by itself within
  // three frames, so the deed has to end them.
  actor->StartRoutine(&Actor::Tick);
  tween::MoveTo(object, kUp, {.time = 100});

  if (inside == Inside::Update) actor->actsInUpdate = true;
  if (inside == Inside::Routine) actor->StartRoutine(&Actor::Act);
  if (inside == Inside::DelayedCall) actor->InvokeAfter(0, actor->deed);
  if (inside == Inside::TweenCompletion)
    tween::ScaleTo(object, kUp, {.time = 0.01f, .onComplete = actor->deed});
  if (inside == Inside::Event) {
    actor->signal.Subscribe(actor, actor->deed);
    // Firing from a delayed call means that the event is in the middle of calling its subscriber
    // when the owner of both goes away.
    actor->InvokeAfter(0, [actor] { actor->signal.Fire(); });
  }
  RunFrames(3);

  EXPECT_EQ(TakeCensus().routines, 0);
  if (deed == Deed::Hide) {
    // A hidden object lives on, so the test is that neither Update nor a routine adds to its count
    // any more.
    const int ticks = actor->ticks;
    RunFrames(3);
    EXPECT_EQ(actor->ticks, ticks);
  } else {
    const Census left = TakeCensus();
    // One sum will do: counts are not negative, so 0 means that none of the four kinds is left.
    EXPECT_EQ(left.objects + left.components + left.tweens + left.subscriptions, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scene, Rug,
    testing::Combine(testing::Values(Inside::Update, Inside::Routine, Inside::DelayedCall,
                                     Inside::Event, Inside::TweenCompletion),
                     testing::Values(Deed::Destroy, Deed::Hide, Deed::ChangeScene)));

struct Runner : Component {
  int steps = 0;

  void Step() { ++steps; }
  Routine Again() {
    ++steps;
    co_await NextFrame();
    // Restarting ends the very run that makes the call and begins another, whose first step comes
    // at once.
    RestartRoutine(&Runner::Again);
  }
  Routine After(Wait wait) {
    co_await wait;
    ++steps;
  }
  Routine Slowly() { co_await After(Seconds(1)); }
  Routine Stumble() {
    co_await NextFrame();
    // Following an empty Ref throws, which is the failure wanted here.
    Ref<GameObject>()->SetActive(true);
  }
  Routine StumbleWithin() {
    co_await Stumble();
    // Must not be reached: the failure in Stumble passes through the wait and ends this routine
    // too.
    ++steps;
  }
};

class Routines : public testing::Test {
 protected:
  Ref<Runner> runner = GameObject::Create("runner")->Add<Runner>();
};

TEST_F(Routines, OneThatRestartsItselfStepsOnceAFrameAndLeavesNothingBehind) {
  runner->StartRoutine(&Runner::Again);
  RunFrames(1000);
  // One step at the start and one in each of 1000 frames. The census must stay at 1, or ended runs
  // would be piling up.
  EXPECT_EQ(runner->steps, 1001);
  EXPECT_EQ(TakeCensus().routines, 1);
}

TEST_F(Routines, StoppingByMethodStopsEveryRunOfItAndNoOther) {
  runner->StartRoutine(&Runner::Slowly);
  runner->StartRoutine(&Runner::Slowly);
  const RoutineHandle other = runner->StartRoutine(runner->After(Seconds(1)));
  // Stops both runs along with the After that each waits in, while the After started directly goes
  // on. At 60 frames a second that one is unfinished after 59 and done after 60; a stray inner
  // After would raise the count above 1.
  runner->StopRoutine(&Runner::Slowly);
  RunFrames(59);
  EXPECT_TRUE(other.IsRunning());
  RunFrames();
  EXPECT_EQ(runner->steps, 1);
}

TEST_F(Routines, TimeScaleZeroHoldsOnlyWhatCountsGameTime) {
  time::SetScale(0);
  runner->StartRoutine(runner->After(Seconds(0.5f)));
  runner->Invoke(&Runner::Step, 0.5f);
  tween::MoveTo(runner->Owner(), kUp, {.time = 0.5f});
  runner->StartRoutine(runner->After(RealSeconds(0.5f)));
  RunSeconds(2);
  // Only the RealSeconds wait passes at scale 0. Back at scale 1, half a second completes the
  // other routine and the delayed call, giving 3, and brings the tween home.
  EXPECT_EQ(runner->steps, 1);
  EXPECT_EQ(runner->Owner()->Position(), Vec3(0));

  time::SetScale(1);
  RunSeconds(0.5f);
  EXPECT_EQ(runner->steps, 3);
  EXPECT_EQ(runner->Owner()->Position(), kUp);
}

TEST_F(Routines, DelayedCallsOutliveHidingButNotCancelling) {
  runner->InvokeRepeating(&Runner::Step, 1, 0.5f);
  runner->Owner()->SetActive(false);
  RunSeconds(2);
  // The calls come at 1, 1.5 and 2 seconds, while the object is hidden.
  EXPECT_EQ(runner->steps, 3);
  runner->CancelInvoke(&Runner::Step);
  RunSeconds(2);
  EXPECT_EQ(runner->steps, 3);
}

TEST_F(Routines, AFailureEndsOnlyItsOwnCallback) {
  runner->StartRoutine(&Runner::StumbleWithin);
  runner->StartRoutine(runner->After(NextFrame()));
  RunFrames(3);
  EXPECT_EQ(runner->steps, 1);
  // The failure is counted once, though it passes through two routines, and the other routine
  // still takes its step.
  EXPECT_EQ(FailureCount(), 1);
  EXPECT_THAT(LastFailure(), testing::StartsWith("Runner: "));
  ForgetFailures();
}

TEST_F(Routines, SubscribersMayComeAndGoWhileAnEventFires) {
  Event<> event;
  const auto doomed = GameObject::Create("doomed");
  event.Subscribe(doomed, [] { ADD_FAILURE() << "its owner is gone"; });
  event.Subscribe(runner->Owner(), [&] {
    // Step is unsubscribed before its turn in this very firing, and the subscriber added next
    // waits for the following one, so the first Fire gives 0. The second Fire reaches that
    // subscriber for 10 and adds another, which must wait as well, or the count would be 20.
    event.Unsubscribe(runner.Get(), &Runner::Step);
    event.Subscribe(runner, [&] { runner->steps += 10; });
  });
  event.Subscribe(runner.Get(), &Runner::Step);
  // Its subscription has to go with it, without a call to Unsubscribe.
  Destroy(doomed);
  RunFrames();

  event.Fire();
  EXPECT_EQ(runner->steps, 0);
  event.Fire();
  EXPECT_EQ(runner->steps, 10);
}

}  // namespace
}  // namespace engine
