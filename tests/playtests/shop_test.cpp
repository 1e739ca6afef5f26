/*
 * Playtests of the shop's tabs for items, boosts and the bank, along with the first purchase bonus
 * and the special offer. Most set a balance or stock directly, tap rows of a list by index, and
 * compare the balances and the texts afterwards. Row numbers therefore have to follow the order in
 * which the lists show their goods. Other tests cover what moves the player between tabs: a lack
 * of money, a counter, the bonus panel and the back key.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/widgets/sprite_renderer.h"
#include "foundation/global.h"
#include "foundation/tables/purchase_data.h"
#include "menus/bank/bank_items_controller.h"
#include "menus/menu_controller.h"
#include "platform/calendar.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ObjectsOfClass;
using playtest::ShowsText;
using support::Shopper;
using enum BoostEnum;

float BankPosition() { return BankItemsController::instance->actualPosition(); }

/// Taps a row one coin short of its price, and then with the very price.
void RefuseThenBuy(Shopper& player, const std::string& rowClass, int row, int price) {
  // The helper runs inside loops, so a failure has to say which list and row it belongs to.
  SCOPED_TRACE(fmt::format("{} {}", rowClass, row));
  // For a price of 50 the player first holds 49, is refused and still has 49 after Cancel; then 50
  // is enough and leaves exactly 0. Together this pins the price from both sides.
  Global::SetHardBalance(price - 1);
  player.TapRow(rowClass, row);
  EXPECT_TRUE(ShowsText("You don't have enough gold!"));
  player.Do("tap-text Cancel");
  EXPECT_EQ(Global::HardBalance(), price - 1);

  Global::SetHardBalance(price);
  player.TapRow(rowClass, row);
  player.Accept();
  EXPECT_EQ(Global::HardBalance(), 0);
}

TEST(Shop, SellsEveryBundleAtItsPriceAndNotForLess) {
  // Price, grenades and medkits, in the order of the shop's rows: the loop below uses the position
  // in this table as the row to tap.
  const int bundles[][3] = {{50, 10, 10}, {17, 3, 3}, {33, 10, 0}, {24, 0, 10},
                            {11, 3, 0},   {8, 0, 3},  {4, 1, 0},   {3, 0, 1}};
  Shopper player({});
  player.OpenShop("Items");
  int row = 0;
  for (const auto& [price, grenades, medkits] : bundles) {
    // The stock is set afresh for each bundle, so gains do not pile up: the first one ends at 30
    // grenades and 50 medkits. The unequal starts show up a swap of the two.
    Global::SetGrenade(20);
    Global::SetMedkit(40);
    RefuseThenBuy(player, "ShopItem", row++, price);
    EXPECT_EQ(Global::Grenade(), 20 + grenades);
    EXPECT_EQ(Global::Medkit(), 40 + medkits);
  }

  // The last bundle gives one medkit and no grenade, so the counters read x20 and x41, and each
  // must stand beside the picture of its own kind.
  for (const auto& text : playtest::VisibleTexts()) {
    if (text.text != "x20" && text.text != "x41") continue;
    EXPECT_EQ(text.object->Parent()->GetInChildren<engine::SpriteRenderer>()->sprite,
              engine::Sprite(text.text == "x20" ? "kit/grenade" : "kit/medkit"));
  }
  // Without this check the loop above would also pass if neither counter were on screen.
  EXPECT_TRUE(ShowsText("x20") && ShowsText("x41"));
}

TEST(Shop, SellsEveryBoostAndDropsThoseOwnedForGood) {
  Shopper player({.level = 7});
  player.OpenShop("Boosts");
  for (const auto& [boost, price] :
       {std::pair{INFINITE_BULLETS, 1000}, {NO_RELOAD, 300}, {ARMOR_PIERCING_BULLET, 500}}) {
    // The row stays 0 because a boost owned for good leaves the list, and the next one in the
    // table moves up into its place.
    RefuseThenBuy(player, "BoostItem", 0, price);
    EXPECT_EQ(Global::GetBoostAmount(boost), Global::kOwnedForGood);
  }
  // Fatal, because the loop below taps rows 0 to 4 and needs exactly these five to be left.
  ASSERT_EQ(ObjectsOfClass("BoostItem").size(), 5);

  int row = 0;
  for (const auto& [boost, price] : {std::pair{POWER_UP, 8},
                                     {FIRE_RATE_UP, 6},
                                     {DOUBLE_CASH, 10},
                                     {DOUBLE_EXPERIENCE, 8},
                                     {DOUBLE_FATAL, 5}}) {
    // A purchase adds two: POWER_UP at price 8 starts with 80 and must end at 82, shown as x82.
    // These boosts stay in the list, so here the row moves on.
    Global::SetBoostAmount(boost, 10 * price);
    RefuseThenBuy(player, "BoostItem", row++, price);
    EXPECT_EQ(Global::GetBoostAmount(boost), 10 * price + 2);
    EXPECT_TRUE(ShowsText(fmt::format("x{}", 10 * price + 2)));
  }
}

TEST(Shop, OffersNoBoostThatIsLockedOrWasWonMeanwhile) {
  Shopper player({.gold = 100, .level = 3});
  player.OpenShop("Boosts");
  player.TapRow("BoostItem", 3);
  EXPECT_TRUE(ShowsText("unlocked at Level 4.\nYour Level is now 3."));
  player.Accept();
  // Accepting the message about the level must not buy the boost, although 100 gold is at hand.
  EXPECT_EQ(Global::HardBalance(), 100);

  player.Do("back\nwait 1.1");
  // Changed while the shop is closed, so the list must look at the present stock each time it
  // opens.
  Global::SetBoostAmount(NO_RELOAD, Global::kOwnedForGood);
  player.OpenShop("Boosts");
  EXPECT_FALSE(ShowsText("No reload"));
}

TEST(Shop, AFlickScrollsEachListAndBuysNothing) {
  Shopper player({.gold = 5000, .level = 7});
  player.OpenShop("Bank");
  for (const char* tab : {"Items", "Boosts", "Bank"}) {
    player.Do(fmt::format("tap-text {}\nwait 1", tab));
    player.Swipe(40, 3);
    player.Do("wait 4");
    const float position = engine::Find<KineticList>()->actualPosition();
    // The flick has to carry the list at least three places, and after four seconds it must have
    // come to rest on a whole position, not between two rows.
    EXPECT_LE(position, -3) << tab;
    EXPECT_EQ(position, std::round(position)) << tab;
    // A refused or offered purchase would show a Cancel button, so its absence tells that the
    // flick was not taken for a tap on a row.
    EXPECT_FALSE(ShowsText("Cancel")) << tab;
  }
  EXPECT_EQ(Global::HardBalance(), 5000);
  EXPECT_EQ(Global::PurchaseCounter(), 0);
}

TEST(Bank, CreditsEveryPackAndTheBonusWithTheFirstOnly) {
  Shopper player({});
  Global::SetGrenade(2);
  Global::SetMedkit(1);
  player.OpenShop("Bank");
  // The expected totals start with the bonus of 50 gold and 10000 silver, not with the player's
  // own balance. It comes with the first pack, so it is part of every total checked in the loop.
  int gold = 50, silver = 10000, row = 0;
  for (const std::string_view id : BankItemsController::IAPValues) {
    player.TapRow("BankItem", row++);
    gold += PurchaseData::GetRealGold(id);
    silver += PurchaseData::GetRealSilver(id);
    EXPECT_EQ(Global::HardBalance(), gold) << id;
    EXPECT_EQ(Global::SoftBalance(), silver) << id;
    EXPECT_TRUE(ShowsText(std::to_string(gold)) && ShowsText(std::to_string(silver))) << id;
  }
  // Grenades go from 2 to 7 and medkits from 1 to 6. Ten packs were bought, so a bonus paid more
  // than once would overshoot these numbers.
  EXPECT_EQ(Global::Grenade(), 7);
  EXPECT_EQ(Global::Medkit(), 6);
  for (const auto boost : {POWER_UP, FIRE_RATE_UP, DOUBLE_CASH, DOUBLE_EXPERIENCE, DOUBLE_FATAL}) {
    EXPECT_EQ(Global::GetBoostAmount(boost), 3);
  }
  EXPECT_EQ(Global::PurchaseCounter(), 10);
  EXPECT_TRUE(Global::NoAds());
}

TEST(Bank, RefusesEveryPackOffline) {
  Shopper player({.online = false});
  player.OpenShop("Bank");
  for (int row = 0; row < 10; ++row) {
    player.TapRow("BankItem", row);
    EXPECT_TRUE(ShowsText("No internet connection.")) << row;
    player.Accept();
  }
  EXPECT_EQ(Global::HardBalance() + Global::SoftBalance(), 0);
  // A refused pack must not leave the side effects of a purchase behind either.
  EXPECT_FALSE(Global::NoAds() || Global::FirstPurchaseBonusRewarded());
}

TEST(Bank, OpensOnTheCurrencyThatWasShort) {
  Shopper player({.level = 5});
  player.Do("tap MercenaryButton\nwait 1\ntap MercenaryUnlockButton");
  player.Accept();
  // The silver packs begin at position -5 and the gold packs at 0, so the position tells which
  // currency the bank opened on.
  EXPECT_EQ(BankPosition(), -5);
  EXPECT_TRUE(ShowsText("Handful of silver"));

  for (const auto& [tab, rowClass] : {std::pair{"Items", "ShopItem"}, {"Boosts", "BoostItem"}}) {
    player.Swipe(5, 32);
    player.Do(fmt::format("wait 1\ntap-text {}", tab));
    // Makes sure the bank has been moved away from 0; otherwise the check for 0 below would pass
    // even if the lack of gold moved nothing.
    ASSERT_LT(BankPosition(), 0);
    player.TapRow(rowClass, 0);
    player.Accept();
    EXPECT_EQ(BankPosition(), 0) << tab;
    EXPECT_TRUE(ShowsText("Handful of gold")) << tab;
  }
}

TEST(Bank, IsReachedByACounterFromAnotherTab) {
  Shopper player({});
  player.OpenShop("Items");
  player.Do("tap GoToShopButton 2\nwait 0.6");
  EXPECT_TRUE(ShowsText("Paymaster's office"));
}

TEST(BonusPanel, LeadsToTheBankAndShowsOnceAMenu) {
  Shopper player({});
  player.Do("tap-text Shop\nwait 1.1");
  EXPECT_TRUE(ShowsText("First purchase bonus"));
  EXPECT_FALSE(ShowsText("Handful of gold"));

  // The panel stands in front of the bank on the first visit only. The second visit, after the
  // pane was closed, must show the packs at once.
  player.Do("tap ShopFirstPurchaseBonus\nwait 1");
  EXPECT_FALSE(ShowsText("First purchase bonus"));
  EXPECT_TRUE(ShowsText("Handful of gold"));

  player.Do("back\nwait 1.1");
  EXPECT_FALSE(MenuController::instance->Currentpane());
  player.Do("tap-text Shop\nwait 1.1");
  EXPECT_TRUE(ShowsText("Handful of gold"));
}

class BackFromBonusPanel : public testing::TestWithParam<int> {};

TEST_P(BackFromBonusPanel, OpensTheBookUnlessASecondPressClosesThePane) {
  Shopper player({});
  player.Do("tap-text Shop\nwait 1.1");
  // The second press follows after a tenth of a second, while the first may still be taking
  // effect; the long wait comes only after the last press.
  for (int press = 0; press < GetParam(); ++press) player.Do("back\nwait 0.1");
  player.Do("wait 2");
  EXPECT_FALSE(ShowsText("First purchase bonus"));
  // One press swaps the panel for the bank's packs, while two presses close the pane, so the packs
  // may show only for the value 1.
  EXPECT_EQ(ShowsText("Handful of gold"), GetParam() == 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, BackFromBonusPanel, testing::Values(1, 2));

TEST(SpecialOffer, CountsDownAndGoesAtItsEnd) {
  // The end lies a little over 25 hours ahead, so the hours must run past 24 instead of turning
  // into days. The seconds are left out of the check because they run on during the test.
  Shopper player({.online = false}, "pref offerEndDate \"2026-03-03 11:01:40\"");
  EXPECT_TRUE(ShowsText("25:01:"));
  player.Do("tap SpecialOfferButton");
  EXPECT_TRUE(ShowsText("No internet connection."));

  // 26 hours go past the end. The offer must then leave the screen and its stored end must be
  // wiped as well.
  platform::Calendar::Advance(26 * 3600);
  player.Do("wait 0.1");
  EXPECT_FALSE(ShowsText("Special offer"));
  EXPECT_EQ(player.Do("pref offerEndDate")["value"], "");
}

}  // namespace
}  // namespace game
