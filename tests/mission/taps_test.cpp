/*
 * Feeds fingers and device motion into the engine's input state, runs frames so that the
 * components can read it, and checks what they make of it. The tap tests share a fixture with one
 * button in the middle of the screen, which counts the calls that reach it. The tilt tests read
 * the steering value directly or look at the angle of a note. Input changes nothing by itself: a
 * frame has to run between a change and its check.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "mission/display/notes.h"
#include "mission/input/clickable.h"
#include "mission/input/clicker.h"
#include "mission/input/gyro_control.h"
#include "scenes/kit/space.h"
#include "tests/support/frames.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;

struct CountingButton : engine::Component, IClickable {
  int taps = 0;
  float lock = 0;

  // The result is the time in seconds for which further taps are dropped, so a test sets the lock
  // before it taps.
  float Clicked() override {
    ++taps;
    return lock;
  }
};

struct Taps : testing::Test {
  Taps() {
    kit::InterfaceCamera()->Owner()->Add<Clicker>();
    button = kit::Tappable(kit::Canvas("Button"), {100, 100})->Add<CountingButton>();
    RunFrames();
  }

  const engine::Vec2 middle = engine::screen::Size() / 2.f;
  engine::Ref<CountingButton> button;
};

TEST_F(Taps, LandOnReleaseAndAreDroppedWhileTheLastOneLocks) {
  button->lock = 2;
  engine::input::FingerDown(0, middle);
  RunFrames(5);
  EXPECT_EQ(button->taps, 0);
  engine::input::FingerUp(0, middle);
  RunFrames();
  EXPECT_EQ(button->taps, 1);

  // With a lock of 2 seconds, the tap after 1.8 is dropped and the one after 1.8 + 0.3 = 2.1
  // counts.
  RunSeconds(1.8f);
  support::Tap(middle);
  EXPECT_EQ(button->taps, 1);
  RunSeconds(0.3f);
  support::Tap(middle);
  EXPECT_EQ(button->taps, 2);
}

TEST_F(Taps, DoNotComeFromAFingerThatWasDownWhenTimeStopped) {
  engine::input::FingerDown(0, middle);
  RunFrames(5);
  engine::time::SetScale(0);
  RunFrames(5);
  engine::input::FingerUp(0, middle);
  RunFrames();
  EXPECT_EQ(button->taps, 0);

  support::Tap(middle);
  EXPECT_EQ(button->taps, 1);
}

TEST_F(Taps, MissWhatIsTooFarOrOnAnotherLayerOrLockedOut) {
  Clicker::touchLock = true;
  support::Tap(middle);
  Clicker::touchLock = false;

  button->Owner()->SetPosition({0, 0, kit::depth::kNearest + 810});
  support::Tap(middle);

  button->Owner()->SetPosition({0, 0, 0});
  button->Owner()->SetLayer(engine::kWorldLayer);
  support::Tap(middle);
  EXPECT_EQ(button->taps, 0);
}

TEST(Tilt, ComesFromGravityOnceTheGyroscopeKnowsIt) {
  engine::input::SetDeviceMotion({.hasGyroscope = true, .userAcceleration = {0.4f, 0, 0}});
  EXPECT_FLOAT_EQ(GyroControl::Instance()->currentInput, 0.5f);

  // Until gravity is known, the device's own acceleration steers, and 0.4 gives 0.5. From here on
  // gravity does, and -0.9 gives the full -1.
  engine::input::SetDeviceMotion({.hasGyroscope = true, .gravity = {-0.9f, 0, 0}});
  RunFrames();
  EXPECT_FLOAT_EQ(GyroControl::Instance()->currentInput, -1);
}

TEST(Tilt, LeansANoteWhichSpringsBackUpright) {
  engine::input::SetDeviceMotion({.hasAccelerometer = true, .gravity = {0.3f, 0, 0}});
  const auto note = engine::GameObject::Create("Note");
  note->Add<NoteController>();
  RunSeconds(2);
  EXPECT_NEAR(note->Euler().z, 27, 0.5);

  engine::input::SetDeviceMotion({.hasAccelerometer = true});
  RunSeconds(2);
  EXPECT_NEAR(engine::DeltaAngle(0, note->Euler().z), 0, 0.5);
}

}  // namespace
}  // namespace game
