/*
 * Playtests that work the options pane by scripted touches, then read the result back from the
 * global settings, the texts on screen and the scheduled reminders. Each test starts its own
 * Shopper and opens the pane with the same script, so no test relies on what another one switched.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "tests/support/reminders.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;
using support::Shopper;

constexpr const char* kOpenOptions = "tap OptionsButton\nwait 1.1\n";

TEST(OptionsPane, SwitchesMusicAndSoundAndClosesByTheBackKey) {
  Shopper player({});
  player.Do(kOpenOptions);
  player.Do("tap MusicButton");
  EXPECT_FALSE(Global::MusicVolume());
  EXPECT_TRUE(ShowsText("Music OFF") && ShowsText("Sound ON"));

  // Sound goes off in the same step that brings music back, so the two switches are shown to be
  // independent of each other.
  player.Do("tap SoundButton\ntap MusicButton");
  EXPECT_FALSE(Global::SoundVolume());
  EXPECT_TRUE(ShowsText("Music ON") && ShowsText("Sound OFF"));

  player.Do("back\nwait 1");
  EXPECT_FALSE(MenuController::instance->Currentpane());
  EXPECT_FALSE(ShowsText("Music ON"));
}

TEST(OptionsPane, SlidesTheSensitivityFromEndToEnd) {
  Shopper player({});
  player.Do(kOpenOptions);
  const auto knob = playtest::ObjectsOfClass("SensitivityButton").at(0);
  for (const auto& [toX, step] : {std::pair{1000, 19}, {0, 0}}) {
    // The knob's place is read anew for each drag, because the first drag leaves it at the far
    // end.
    const engine::Vec2 from = playtest::TapPoint(knob);
    player.Do(fmt::format("touch 0 down {0} {1}\ntouch 0 move {2} {1}\ntouch 0 up {2} {1}", from.x,
                          from.y, toX));
    EXPECT_EQ(Global::Sensitivity(), step);
  }
}

TEST(OptionsPane, SchedulesRemindersOnlyWhileTheirSwitchIsOn) {
  Shopper player({});
  player.Do(kOpenOptions);
  player.Do("pause");
  EXPECT_EQ(support::ReminderTimes().size(), 4);

  // The first pause has already scheduled four reminders, so the empty list also proves that
  // switching off removes earlier ones.
  player.Do("resume\ntap NotificationButton\nexpect Notyfication 0\npause");
  EXPECT_TRUE(support::ReminderTimes().empty());

  player.Do("resume\ntap NotificationButton\npause");
  EXPECT_EQ(support::ReminderTimes().size(), 4);
}

}  // namespace
}  // namespace game
