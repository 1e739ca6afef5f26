/*
 * Brings a playthrough to the menu with a given level, balances and network state, then works the
 * shop through script commands. Swipes are sent as single touches, one for each step of the
 * finger, and TapRow repeats them until its row can be seen.
 */
#include "tests/support/shopper.h"

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "foundation/global.h"
#include "platform/system.h"
#include "progression/daily/daily_reward_controller.h"
#include "tools/playtest/driver/sight.h"

namespace support {

using game::Global;

Shopper::Shopper(const Means& means, const std::string& preparation) {
  game::DailyRewardController::GetReward();
  Do("pref TutorialDone 1\npref vandrupel 1\n" + preparation + "\nmenu\nwait 0.2");
  while (Global::Lvl() < means.level) Global::SetExp(Global::ExpToLvlUp());
  Global::SetLvlShowPopup(Global::Lvl());
  // Set after the script and the levels, so whatever those did to the balances is overwritten.
  Global::SetHardBalance(means.gold);
  Global::SetSoftBalance(means.silver);
  using platform::Reachability;
  platform::System::OverrideReachability(means.online ? Reachability::Wifi : Reachability::None);
}

void Shopper::OpenShop(const std::string& tab) {
  Do(fmt::format("tap GoToShopButton 1\nwait 1.1\ntap-text {}\nwait 0.6", tab));
}

void Shopper::Swipe(float pixels, int frames) {
  engine::Vec2 at = engine::screen::Size() * engine::Vec2(0.75f, 0.45f);
  // Centres the path: 5 pixels over 32 frames starts 80 below the 0.45 mark and ends 80 above it.
  at.y -= pixels * float(frames) / 2;
  for (int frame = 0; frame <= frames; ++frame, at.y += pixels) {
    const char* phase = frame == 0 ? "down" : frame < frames ? "move" : "up";
    Do(fmt::format("touch 0 {} {} {}", phase, at.x, at.y));
  }
}

void Shopper::TapRow(const std::string& rowClass, int row) {
  constexpr int kMostDrags = 10;
  const auto object = playtest::ObjectsOfClass(rowClass).at(row);
  // After ten drags the tap is tried even if the row is still out of view.
  for (int drag = 0; drag < kMostDrags && !playtest::ScreenPoint(*object); ++drag) {
    Swipe(object->Position().y < 0 ? 5 : -5, 32);
    Do("wait 0.4");
  }
  Do(fmt::format("tap {} {}", rowClass, row));
}

void Shopper::Accept() { Do("tap Button1\nwait 1.6"); }

}  // namespace support
