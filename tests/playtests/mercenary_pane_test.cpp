#include <gtest/gtest.h>

#include "foundation/global.h"
#include "foundation/tables/mercenary_data.h"
#include "menus/mercenary/mercenary_button.h"
#include "menus/mercenary/mercenary_controller.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;
using support::Shopper;
using Names = std::vector<std::string>;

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
  MercenaryButton::SetShowNewIco(true);
  player.Do("tap MercenaryButton\nwait 1");
  EXPECT_TRUE(ShowsText("Opens at level 5"));
  EXPECT_EQ(OfferedButtons(), Names{});
  EXPECT_FALSE(MercenaryButton::ShowNewIco());
}

TEST(MercenaryPane, UnlocksForSilverAndUpgradesToTheLastLevel) {
  int silver = 0;
  for (int level = 0; level <= 5; ++level) silver += MercenaryData::GetMercenaryCost(1, level);
  Shopper player({.silver = silver - 1, .level = 5});
  player.Do("tap MercenaryButton\nwait 1");
  EXPECT_EQ(OfferedButtons(), Names{"MercenaryUnlockButton"});
  player.Do("tap MercenaryUnlockButton\ntap Button1");
  for (int level = 1; level < 5; ++level) player.Do("tap MercenaryUpgradeButton\ntap Button1");

  player.Do("tap MercenaryUpgradeButton");
  EXPECT_TRUE(ShowsText("You don't have enough silver!"));
  Global::CreditBalance(CurrencyEnum::NormalCoins, 1);
  player.Do("tap Button2\ntap MercenaryUpgradeButton\ntap Button1");

  EXPECT_EQ(Global::SoftBalance(), 0);
  EXPECT_EQ(MercenaryData::GetMercenaryUpgradeLv(1), 5);
  EXPECT_EQ(OfferedButtons(), Names{"MercenaryHireButton"});
  const auto bar = MercenaryController::instance->mercenaryDesc->Survive;
  const auto survive = float(MercenaryData::GetSurvive(1, 5));
  EXPECT_FLOAT_EQ(bar->LocalScale().x, survive * 0.03f);
  EXPECT_FLOAT_EQ(bar->LocalPosition().x, survive * 4 - 80);
}

TEST(MercenaryPane, UnlocksEarlyForGoldAndHiresOneAtATime) {
  Shopper player({.gold = MercenaryData::GetMercenaryGoldUnlock(2), .level = 5});
  MercenaryData::MercenaryBuy(1);
  player.Do("tap MercenaryButton\nwait 1\ntap MercenaryHireButton\ntap MercenaryPhoto 1");
  EXPECT_EQ(OfferedButtons(), Names{"MercenaryGoldUnlock"});
  EXPECT_TRUE(ShowsText("at Lv. 7"));

  player.Do("tap MercenaryGoldUnlock\ntap Button1\ntap MercenaryHireButton");
  EXPECT_EQ(Global::HardBalance(), 0);
  EXPECT_EQ(MercenaryData::MercenaryHired(), 2);
  player.Do("tap MercenaryPhoto 0");
  EXPECT_EQ(OfferedButtons(), (Names{"MercenaryUpgradeButton", "MercenaryHireButton"}));

  player.Do("tap MercenaryPhoto 1\ntap MercenaryFreeButton");
  EXPECT_EQ(MercenaryData::MercenaryHired(), 0);
}

}  // namespace
}  // namespace game
