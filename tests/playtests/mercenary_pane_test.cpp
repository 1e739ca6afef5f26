/*
 * Drives the mercenary pane by scripted taps and checks what it offers and what it stores. Each
 * test gives a Shopper a purse and a level, may set up ownership beforehand, then compares the
 * buttons on screen with the levels, balances and hire kept by MercenaryData and Global. Purses
 * are cut to the exact price, so a balance of zero, or of one unpaid price, shows precisely what
 * was charged.
 */
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "foundation/global.h"
#include "foundation/tables/mercenary_data.h"
#include "menus/mercenary/mercenary_button.h"
#include "menus/mercenary/mercenary_controller.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/save/save_file.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;
using support::Shopper;
using Names = std::vector<std::string>;

// The result follows the order of the list below, not the layout on screen, so expected Names must
// be written in that same order.
Names OfferedButtons() {
  Names offered;
  for (const char* name : {"MercenaryUnlockButton", "MercenaryGoldUnlock", "MercenaryUpgradeButton",
                           "MercenaryHireButton", "MercenaryFreeButton"}) {
    if (!playtest::ObjectsOfClass(name).empty()) offered.push_back(name);
  }
  return offered;
}

TEST(MercenaryPane, IsLockedBelowLevelFiveWhateverIsOwned) {
  Shopper player({.gold = 999, .silver = 99999, .level = 4});
  MercenaryData::MercenaryBuy(1);
  // The badge is switched on first, so that finding it off at the end shows that opening the pane
  // clears it even while locked.
  MercenaryButton::SetShowNewIco(true);
  player.Do("tap MercenaryButton\nwait 1");
  EXPECT_TRUE(ShowsText("Opens at level 5"));
  EXPECT_EQ(OfferedButtons(), Names{});
  EXPECT_FALSE(MercenaryButton::ShowNewIco());
}

TEST(MercenaryPane, UnlocksForSilverAndUpgradesToTheLastLevel) {
  int silver = 0;
  // Level 0 is the price of the unlock and levels 1 to 5 are the upgrades, six payments in all.
  // The purse starts one coin short of their sum, so only the last can fail.
  for (int level = 0; level <= 5; ++level) silver += MercenaryData::GetMercenaryCost(1, level);
  Shopper player({.silver = silver - 1, .level = 5});
  player.Do("tap MercenaryButton\nwait 1");
  EXPECT_EQ(OfferedButtons(), Names{"MercenaryUnlockButton"});
  player.Do("tap MercenaryUnlockButton\ntap Button1");
  for (int level = 1; level < 5; ++level) player.Do("tap MercenaryUpgradeButton\ntap Button1");

  player.Do("tap MercenaryUpgradeButton");
  EXPECT_TRUE(ShowsText("You don't have enough silver!"));
  // One coin makes up the shortfall exactly, which is why the balance must end at 0.
  Global::CreditBalance(CurrencyEnum::NormalCoins, 1);
  player.Do("tap Button2\ntap MercenaryUpgradeButton\ntap Button1");

  EXPECT_EQ(Global::SoftBalance(), 0);
  EXPECT_EQ(MercenaryData::GetMercenaryUpgradeLv(1), 5);
  EXPECT_EQ(OfferedButtons(), Names{"MercenaryHireButton"});
  const auto bar = MercenaryController::instance->mercenaryDesc->Survive;
  const auto survive = float(MercenaryData::GetSurvive(1, 5));
  // Scale and position both follow from the survival value: 10 would give a scale of 0.3 and an x
  // of -40.
  EXPECT_FLOAT_EQ(bar->LocalScale().x, survive * 0.03f);
  EXPECT_FLOAT_EQ(bar->LocalPosition().x, survive * 4 - 80);
}

TEST(MercenaryPane, UnlocksEarlyForGoldAndHiresOneAtATime) {
  Shopper player({.gold = MercenaryData::GetMercenaryGoldUnlock(2), .level = 5});
  MercenaryData::MercenaryBuy(1);
  // Photos count from 0 and mercenaries from 1, so photo 1 shows mercenary 2.
  player.Do("tap MercenaryButton\nwait 1\ntap MercenaryHireButton\ntap MercenaryPhoto 1");
  EXPECT_EQ(OfferedButtons(), Names{"MercenaryGoldUnlock"});
  EXPECT_TRUE(ShowsText("at Lv. 7"));

  player.Do("tap MercenaryGoldUnlock\ntap Button1\ntap MercenaryHireButton");
  EXPECT_EQ(Global::HardBalance(), 0);
  EXPECT_EQ(MercenaryData::MercenaryHired(), 2);
  player.Do("tap MercenaryPhoto 0");
  // The hire button is back for the first mercenary, so hiring the second released her place.
  EXPECT_EQ(OfferedButtons(), (Names{"MercenaryUpgradeButton", "MercenaryHireButton"}));

  player.Do("tap MercenaryPhoto 1\ntap MercenaryFreeButton");
  EXPECT_EQ(MercenaryData::MercenaryHired(), 0);
}

TEST(MercenaryPane, AnUpgradeWhoseLevelHasABadCellIsNeitherPaidNorStored) {
  // The first mercenary's survival at level 1, in column 10 of line 2.
  std::string table = *platform::Resources::LoadText("Data/MERCENARIES");
  size_t at = table.find('\n', table.find('\n') + 1);
  for (int column = 0; column < 10; ++column) at = table.find('\t', at + 1);
  table.replace(at + 1, table.find('\t', at + 1) - at - 1, "x");
  const platform::TemporaryFolder resources;
  platform::WriteFile(resources.Path() / "Data/MERCENARIES.tsv", table);
  platform::Resources::SetOverlay(resources.Path());
  // Enough for the unlock and the first upgrade, so a refusal can't come from a lack of silver.
  const int silver = MercenaryData::GetMercenaryCost(1, 0) + MercenaryData::GetMercenaryCost(1, 1);
  Shopper player({.silver = silver, .level = 5});
  player.Do("tap MercenaryButton\nwait 1\ntap MercenaryUnlockButton\ntap Button1");
  player.Do("tap MercenaryUpgradeButton");
  EXPECT_FALSE(player.Can("tap Button1"));
  EXPECT_GT(engine::FailureCount(), 0);
  engine::ForgetFailures();

  player.Do("wait 0.1");
  const int price = MercenaryData::GetMercenaryCost(1, 1);
  EXPECT_EQ(MercenaryData::GetMercenaryUpgradeLv(1), 0);
  EXPECT_EQ(Global::SoftBalance(), price);
  // Reads the file on disk as well, since the values in memory alone would not show what was
  // stored.
  const auto saved = platform::SaveFile::Read(platform::DataFolder::Path() / "save.db").value();
  EXPECT_FALSE(saved.contains("Mercenary1Upgrade"));
  EXPECT_EQ(saved.at("com.tallowmere.corbask.currencies.NormalCoins.balance"),
            platform::Preferences::Value(price));
}

}  // namespace
}  // namespace game
