/*
 * Playtests of the slot machine: its opening prizes, free spins, the price of a spin and the
 * payment of prizes. A prize is paid only when its wheel stops, so several tests interrupt a roll,
 * by closing the pane or ending the process, and check that the prize arrives exactly once. Since
 * the first wheel's prize is left to chance, they compare silver, medkits and grenades as a group
 * before and after. Only the boost test chooses its prizes.
 */
#include <gtest/gtest.h>

#include "foundation/global.h"
#include "foundation/tables/slots_data.h"
#include "menus/menu_controller.h"
#include "platform/calendar.h"
#include "progression/slots/drum_controller.h"
#include "progression/slots/slot_button.h"
#include "progression/slots/wheel.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using support::Shopper;

constexpr auto kOpen = "tap SlotButton\nwait 0.5";

int Gold() { return Global::GetCurency(CurrencyEnum::GoldCoins); }
size_t FreeSpins() { return playtest::ObjectsOfClass("FreeSpinButton").size(); }

/// All that the first wheel can add to.
std::array<int, 3> Supplies() {
  return {Global::GetCurency(CurrencyEnum::NormalCoins), Global::Medkit(), Global::Grenade()};
}

// Searches the table from slot 1 upwards. It stops only at a match, so the item asked for must be
// in the table.
int SlotOf(ItemEnum item) {
  int slot = 1;
  while (SlotsData::GetSlotITEMENUM(slot) != item) ++slot;
  return slot;
}

/// The prize in the middle of each wheel's window, from the first wheel.
std::vector<int> PrizesInTheWindows() {
  std::vector<int> shown;
  for (const auto& drum : engine::FindAll<DrumController>()) {
    // An item counts as shown when its height is less than 1 away from that of the drum's parent,
    // which stands still as the window while the drum turns.
    const auto window = drum->Owner()->Parent()->Position().y;
    for (const auto& item : drum->Owner()->GetAllInChildren<RewardItem>()) {
      if (std::abs(item->Owner()->Position().y - window) < 1) shown.push_back(item->ID);
    }
  }
  return shown;
}

// Silver on the gold wheel, say, would tell a player that it pays silver.
TEST(SlotMachine, EachWheelOpensOnAPrizeOfItsOwnKind) {
  Shopper player({});
  player.Do(kOpen);
  // The third is the boost wheel's first slot, which no other boost outdraws.
  const std::vector<ItemEnum> expected = {ItemEnum::MEDKIT, ItemEnum::GOLD,
                                          SlotsData::GetSlotITEMENUM(16)};
  std::vector<ItemEnum> kinds;
  for (const int slot : PrizesInTheWindows()) kinds.push_back(SlotsData::GetSlotITEMENUM(slot));
  EXPECT_EQ(kinds, expected);
}

TEST(SlotMachine, FreeSpinsRenewAtMidnight) {
  Shopper player({});
  player.Do(kOpen);
  // Each pass uses up one free spin, so 3, 2 and 1 buttons are seen in turn. The wait lets the
  // wheel stop before the next tap.
  for (size_t left = 3; left > 0; --left) {
    EXPECT_EQ(FreeSpins(), left);
    EXPECT_TRUE(SlotButton::ShowNewIco());
    player.Do("tap FreeSpinButton\nwait 5.1");
  }
  EXPECT_FALSE(SlotButton::ShowNewIco());
  player.Do("back\nwait 0.5");
  player.Do(kOpen);
  // Opening the pane again must not renew the spins; only the change of day below may.
  EXPECT_EQ(FreeSpins(), 0u);

  player.Do("back\nwait 0.5");
  platform::Calendar::Advance(14 * 60 * 60);
  player.Do(kOpen);
  EXPECT_EQ(FreeSpins(), 3u);
}

TEST(SlotMachine, ASpinCostsItsPricePaysWhenItStopsAndIsRefusedToThePoor) {
  // A spin costs 4, so 7 gold pays for one and leaves 3, too little for a second.
  Shopper player({.gold = 7});
  const auto before = Supplies();
  player.Do(kOpen);
  player.Do("tap SpinButton\nwait 3.5");
  EXPECT_EQ(Gold(), 3);
  // After 3.5 seconds the price is already taken but the wheel still rolls, so nothing may have
  // been paid yet.
  EXPECT_EQ(Supplies(), before);
  player.Do("wait 1");
  const auto after = Supplies();
  EXPECT_NE(after, before);

  player.Do("tap SpinButton\nwait 5");
  // The refusal has to bring up a dialog with a button, and neither gold nor supplies may change.
  EXPECT_TRUE(player.Can("until has Button1 0.1"));
  EXPECT_EQ(Gold(), 3);
  EXPECT_EQ(Supplies(), after);
}

TEST(SlotMachine, LeavingWhileAWheelRollsPaysItOnce) {
  Shopper player({.gold = 4});
  const auto before = Supplies();
  player.Do(kOpen);
  player.Do("tap SpinButton\nwait 1");
  // The spin's tap lock outlasts the roll, so no finger can do this.
  MenuController::instance->HideCurrent();
  player.Do("wait 0.5");
  const auto after = Supplies();
  // Hiding the pane has to pay at once, well before the roll would have ended.
  EXPECT_NE(after, before);
  player.Do(kOpen);
  // Long enough for a whole roll, so a prize still waiting in the reopened pane would be paid a
  // second time here.
  player.Do("wait 5");
  EXPECT_EQ(Supplies(), after);
}

TEST(SlotMachine, QuittingWhileAWheelRollsPaysItOnceAtTheNextStart) {
  const platform::TemporaryFolder data;
  const std::string arguments = "--data-dir " + data.Path().string();
  // This process ends one second into the roll. Its last command reads the slot that the first
  // wheel owes, which the data folder keeps for the next start.
  const auto owed = support::PlayInNewProcess(
      arguments,
      "pref TutorialDone 1\npref LastTakenDailyReward \"2026-03-02 00:00:00\"\nmenu\nwait 0.2\n"
      "tap SlotButton\nwait 0.5\ntap SpinButton\nwait 1\npref DrumPrize1");
  const int slot = owed["value"];

  host::Options options = playtest::DefaultOptions();
  options.dataFolder = data.Path();
  support::Playthrough player(options);
  // Read before the menu opens, since opening it is what pays the debt.
  const auto before = Supplies();
  player.Do("menu\nwait 0.2");
  const auto after = Supplies();
  // The prize may be of any of the three kinds, so the gains are added up: two more medkits and
  // nothing else, for example, would make 2.
  EXPECT_EQ(after[0] + after[1] + after[2] - before[0] - before[1] - before[2],
            SlotsData::GetSlotQUANTITY(slot));
  // The debt must be cleared once it is paid, or each later start would pay it again.
  player.Do("expect DrumPrize1 0");
}

TEST(SlotMachine, BoostPrizesAddToTheStockAndWhatIsOwnedForGoodStaysSo) {
  constexpr int kForGood = Global::kOwnedForGood;
  // The first row adds a prize of two to a stock of 5. The last starts with the mark for owned for
  // good, which a plain addition would turn into some other number.
  const struct {
    ItemEnum prize;
    int before, after;
  } cases[] = {{ItemEnum::DOUBLE_CASH, 5, 7},
               {ItemEnum::NO_RELOAD, 0, kForGood},
               {ItemEnum::POWER_UP, kForGood, kForGood}};
  Shopper player({});
  for (const auto& [prize, before, after] : cases) {
    Global::SetBoostAmount(BoostOf(prize), before);
    // Owes the prize to the third wheel and pays it without a spin, so chance plays no part.
    Wheel(3).Owe(SlotOf(prize));
    Wheel::PayAllOwed();
    EXPECT_EQ(Global::GetBoostAmount(BoostOf(prize)), after);
  }
}

}  // namespace
}  // namespace game
