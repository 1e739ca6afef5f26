/*
 * Works menu screens by finding controls by class or text and sending taps and drags through the
 * session. Each gesture first waits out the tap lock, because the game may ignore fingers until
 * then. Buy and Back finish with Settle, which keeps waiting and closing popups until DismissPopup
 * finds none.
 */
#include "tools/playtest/driver/menu_hand.h"

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_notices.h"
#include "tools/playtest/driver/session.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

constexpr double kSlideSeconds = 1.6;
/// Slow enough not to be a flick.
constexpr int kDragFrames = 15;
constexpr float kRowsPerScreen = 5;
constexpr int kMostDrags = 20;

// Asks what a tap at the control's point would hit, so a control that is off the screen or covered
// by another one fails.
bool IsUnderFinger(Ref<GameObject> control) {
  const auto point = ScreenPoint(*control);
  return point && engine::ObjectAt(*point) == control;
}

}  // namespace

void MenuHand::Tap(std::string_view control, size_t index) {
  const auto objects = ObjectsOfClass(control);
  if (index >= objects.size()) throw std::runtime_error(fmt::format("there is no {}", control));
  Tap(objects[index]);
}

void MenuHand::Tap(Ref<GameObject> control) {
  session_.WaitOutTapLock();
  session_.Tap(TapPoint(control));
  session_.Wait(session_.Reaction());
}

void MenuHand::TapText(std::string_view text) {
  session_.WaitOutTapLock();
  const auto texts = VisibleTexts();
  // Unlike the tap-text command, this match minds the case.
  const auto found = std::ranges::find(texts, text, &VisibleText::text);
  if (found == texts.end()) throw std::runtime_error(fmt::format("nothing says {}", text));
  session_.Tap(found->rect.Centre());
}

void MenuHand::PickRow(std::string_view rowClass, size_t index) {
  const auto rows = ObjectsOfClass(rowClass);
  // An index past the last row throws here, before any finger goes down.
  const auto row = rows.at(index);
  for (int drag = 0; drag < kMostDrags && !IsUnderFinger(row); ++drag) {
    const auto shown = std::ranges::find_if(rows, IsUnderFinger);
    // With no row under the finger there is nothing to drag by. However the loop ends, the tap
    // below is still tried.
    if (shown == rows.end()) break;
    // From half way up, because a finger that is lifted over the top bar presses its buttons.
    const Vec2 screen = engine::screen::Size();
    // A row that lies lower than the reachable one needs the list to rise. On a screen 1000 high
    // that is a drag of +200, and -200 for a row above.
    const float direction = row->Position().y < (*shown)->Position().y ? 1 : -1;
    Drag({ScreenPoint(**shown)->x, screen.y / 2}, direction * screen.y / kRowsPerScreen);
  }
  Tap(row);
}

void MenuHand::Drag(Vec2 from, float rise) {
  session_.WaitOutTapLock();
  engine::input::FingerDown(0, from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    session_.Step();
    // A rise of 150 moves 10 a frame, and the fifteenth move lands on the full rise.
    engine::input::FingerMove(0, from + Vec2(0, rise * float(frame) / kDragFrames));
  }
  session_.Step();
  engine::input::FingerUp(0, from + Vec2(0, rise));
  session_.Wait(session_.Reaction());
}

void MenuHand::Buy(std::string_view control) {
  Tap(control);
  Tap("Button1");
  Settle();
}

void MenuHand::Back() {
  session_.WaitOutTapLock();
  session_.PressBack();
  Settle();
}

void MenuHand::Settle() {
  // The wait comes first so that a sliding pane is at rest before popups are looked for, and it
  // repeats because closing one may bring up the next.
  do session_.Wait(kSlideSeconds);
  while (DismissPopup());
}

bool MenuHand::DismissPopup() {
  for (const char* closer : {"LaterButton", "CloseLevelUpPopup", "CloseRewardPaneButton"}) {
    for (const auto& control : ObjectsOfClass(closer)) {
      if (!IsUnderFinger(control)) continue;
      Tap(control);
      // Stops after one, since the tap has run frames and the list of controls may be out of date.
      return true;
    }
  }
  return false;
}

}  // namespace playtest
