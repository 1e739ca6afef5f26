/*
 * Sends window events through Fingers and runs frames, then checks the touches that result and the
 * calls an object under them hears. Fingers turns window points into screen points, and engine
 * input passes them on to the plate, which writes down its calls in order. Frames have to run
 * between sending and looking.
 */
#include "host/fingers.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/key_control.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/support/frames.h"

namespace host {
namespace {

using engine::Vec2;
using platform::WindowEvent;
using support::RunFrames;
using Kind = WindowEvent::Kind;
namespace input = engine::input;

struct Plate : engine::Component {
  std::string heard;

  void OnPress() override { heard += "press "; }
  void OnDrag() override { heard += "drag "; }
  void OnReleaseOver() override { heard += "over "; }
  void OnRelease() override { heard += "release "; }
};

class Input : public testing::Test {
 protected:
  Input() {
    engine::GameObject::Create("camera")->Add<engine::Camera>()->orthographic = true;
    plate->Owner()->Add<engine::BoxCollider>(engine::Vec3(100, 100, 0));
  }

  /// The window is twice the screen's width, with bars above and below.
  void Send(WindowEvent event) { fingers.Take(event, {2560, 2000}); }

  // Falls on (640, 360), the middle of the screen, where the plate lies.
  static inline const Vec2 kMiddle{1280, 1000};
  Fingers fingers;
  engine::Ref<Plate> plate = engine::GameObject::Create("plate", {}, {0, 0, 10})->Add<Plate>();
};

TEST_F(Input, AClickShorterThanAFrameIsStillATap) {
  Send({.kind = Kind::FingerDown, .point = kMiddle + Vec2(20, 40)});
  Send({.kind = Kind::FingerUp});
  RunFrames();
  // Half of 1300 is 650; the bar above takes 280, so 1040 becomes 760 / 2 = 380.
  EXPECT_EQ(input::Touches()[0].position, Vec2(650, 380));
  RunFrames(2);
  EXPECT_EQ(plate->heard, "press over release ");
  EXPECT_TRUE(input::Touches().empty());
}

TEST_F(Input, ThePressedObjectKeepsThePointerAndASecondFingerDoesNotTakeIt) {
  Send({.kind = Kind::FingerDown, .finger = 1, .point = kMiddle});
  RunFrames();
  Send({.kind = Kind::FingerDown, .finger = 2, .point = kMiddle});
  // Moves finger 1 off the plate, so its release is heard without the over call.
  Send({.kind = Kind::FingerMove, .finger = 1, .point = {0, 1000}});
  RunFrames();
  fingers.LiftAll();
  RunFrames(2);
  EXPECT_EQ(plate->heard, "press drag release ");
}

TEST_F(Input, AKeyIsAFingerOnItsControlOnlyWhileThatShows) {
  const auto fire = engine::GameObject::Create("fire", {}, {384, 0, 10});
  fire->Add<engine::KeyControl>(' ');
  Send({.kind = Kind::FingerDown, .point = kMiddle});
  Send({.kind = Kind::KeyDown, .key = ' '});
  // No control answers to R, so it adds no touch.
  Send({.kind = Kind::KeyDown, .key = 'R'});
  RunFrames();
  ASSERT_EQ(input::Touches().size(), 2);
  EXPECT_NEAR(input::Touches()[1].position.x, 1000, 0.01);

  Send({.kind = Kind::KeyUp, .key = ' '});
  fire->SetActive(false);
  Send({.kind = Kind::KeyDown, .key = ' '});
  RunFrames(2);
  EXPECT_EQ(input::Touches().size(), 1);
  // A finger held still is heard as a drag in each later frame.
  EXPECT_EQ(plate->heard, "press drag drag ");
}

}  // namespace
}  // namespace host
