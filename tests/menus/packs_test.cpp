/*
 * Buys packs and offers and checks what they leave behind in balances, guns and stored
 * preferences. A purchase enters either through ShopController::ItemPurchased or through a tap on
 * a pack in the mission's silver panel, and its effect is read back from Global, GunData,
 * Preferences or the labels on screen. The last two tests cover how three offers take turns and
 * when a timed offer counts as over. Expected balances are absolute, so they hold only from a
 * known starting balance.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/purchase_data.h"
#include "menus/bank/buy_silver_hud_controller.h"
#include "menus/packs/first_purchase_bonus.h"
#include "menus/packs/pack_offers.h"
#include "menus/packs/special_offer.h"
#include "menus/shop/shop_controller.h"
#include "mission/hud/buy_item_hud_controller.h"
#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "tests/support/battle.h"

namespace game {
namespace {

using platform::Preferences;

TEST(Packs, AGunPackBringsItsGunAndAnUnknownOneNothing) {
  // With the bonus marked as already given, a purchase adds no bonus gold or silver, and the zero
  // at the end speaks for the packs alone.
  Global::SetFirstPurchaseBonusRewarded(true);
  for (const char* id : {"14", "3", "ID", "", "GOLD"}) ShopController::ItemPurchased(id);
  for (int gun = 2; gun <= GunData::GetGunCount(); ++gun) {
    EXPECT_EQ(GunData::GunIsBought(gun), gun == 14) << gun;
  }
  EXPECT_EQ(Global::HardBalance() + Global::SoftBalance(), 0);
}

TEST(Packs, AFirstPackIsStoredWithItsBonusInOneCommit) {
  const platform::TemporaryFolder folder;
  Preferences::Open(folder.Path());
  int commits = 0;
  Preferences::AfterEachCommit([&] { ++commits; });
  ShopController::ItemPurchased("GOLD450");
  // One commit means pack, bonus, flag and counter reach the store together, so an interruption
  // cannot keep the gold but lose the flag.
  EXPECT_EQ(commits, 1);
  // The hook holds a reference to a local counter and must not outlive it.
  Preferences::AfterEachCommit(nullptr);

  Preferences::Open(folder.Path());
  EXPECT_TRUE(Global::FirstPurchaseBonusRewarded());
  EXPECT_EQ(Global::HardBalance(), first_purchase::kGold + PurchaseData::GetRealGold("GOLD450"));
  EXPECT_EQ(Global::SoftBalance(), first_purchase::kSilver);
  EXPECT_EQ(Global::PurchaseCounter(), 1);
  EXPECT_TRUE(Global::NoAds());
  Preferences::Close();
}

TEST(Packs, TheSilverPanelSellsTheMissionsOfferAndShowsWhatItBrought) {
  support::Battle battle({.row = 4});
  const auto panel = battle.mission->buySilverHUDController;
  panel->Owner()->SetActive(true);
  support::RunFrames();
  const auto packs = engine::FindAll<SinglePurchaseItem>();
  ASSERT_EQ(packs.size(), 3);
  EXPECT_EQ(packs.back()->Price->text, "2.99$");
  EXPECT_EQ(Preferences::GetInt("Purchase2"), 1);

  support::Tap(battle.PointOf(packs.back()->Owner()));
  const int silver = 10000 + PurchaseData::GetRealSilver("OFFER2");
  EXPECT_EQ(Global::HardBalance(), 50 + PurchaseData::GetRealGold("OFFER2"));
  EXPECT_EQ(panel->SilverAmount->text, "Your silver: " + std::to_string(silver));
  // This label belongs to another controller, so the sale has to refresh more than its own panel.
  EXPECT_EQ(battle.mission->buyItemHUDController->GrenadeAmount->text,
            "x " + std::to_string(Global::Grenade()));
}

TEST(Packs, ADrawnOfferComesAgainOnlyAfterTheOtherTwo) {
  const auto root = engine::GameObject::Create("Offers");
  root->SetActive(false);
  const auto offers = root->Add<PurchaseController>();
  offers->Purchase1 = root->AddChild("1");
  offers->Purchase2 = root->AddChild("2");
  offers->Purchase3 = root->AddChild("3");
  for (int round = 0; round < 5; ++round) {
    for (auto* offer : root->Children()) offer->SetActive(false);
    // Three draws must light all three children. A repeat within a round, such as 1, 2, 1, would
    // leave the third one dark.
    for (int draw = 0; draw < 3; ++draw) offers->Init();
    for (auto* offer : root->Children()) EXPECT_TRUE(offer->IsActive());
  }
}

TEST(SpecialOffer, EndsWhenItIsRemovedOrItsDateIsUnreadable) {
  using namespace std::chrono_literals;
  using Offer = SpecialOfferController;
  platform::Calendar::Set(*platform::Calendar::Parse("2026-03-02 10:00:00"));
  Offer::SetTimeToEndOffer(30h);
  Offer::SetCurrentSpecialOfferEvent("spring");
  EXPECT_EQ(Offer::TimeToEndOffer(), 30h);
  Offer::RemoveSpecialOffer();
  EXPECT_EQ(Offer::TimeToEndOffer(), 0h);
  EXPECT_EQ(Offer::GetCurrentSpecialOfferEvent(), "");

  Preferences::SetString("offerEndDate", "next Tuesday");
  EXPECT_EQ(Offer::TimeToEndOffer(), 0h);
  // The default "unset" tells a date that was emptied from a key that is absent.
  EXPECT_EQ(Preferences::GetString("offerEndDate", "unset"), "");
}

}  // namespace
}  // namespace game
