/*
 * Checks the pane where a player buys and equips gear before a mission, along with its gun picker
 * and the back key. Traveller taps its way from the main menu to this pane, and the tests go on
 * from there by taps. A purchase opens a popup, which Accept or a button answers, and the outcome
 * is then read from Global, GunData, BoostData or the screen. The waits in the scripts give panes
 * and popups time to open or close, so that the next tap finds its target.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/achievement_data.h"
#include "foundation/tables/boost_data.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "menus/shop/shop_controller.h"
#include "platform/preferences.h"
#include "progression/loadout/mission_armory.h"
#include "scenes/kit/space.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;
using enum BoostEnum;
using enum CurrencyEnum;

/// A player at the first mission's loadout, with worn armour.
class Traveller : public support::Shopper {
 public:
  explicit Traveller(const Means& means) : Shopper(means) {
    Global::SetArmor(40);
    Do("tap ButtonPlay\ntap MissionOnMapv2\nwait 1.1\ntap-text Play\nwait 1.7");
  }

  void DoubleTap(BoostEnum boost) {
    // The buttons count from 0 and the boosts from 1, so the boost with value 2 is button 1. The
    // first tap selects it and the second acts on it.
    Do(fmt::format("tap BoostButton {0}\ntap BoostButton {0}\nwait 0.4", int(boost) - 1));
  }
  bool Sees(const char* name) { return !playtest::ObjectsOfClass(name).empty(); }
};

/// The left and right edges of the paper of a page, on the screen.
engine::Vec2 PaperOf(engine::Ref<engine::GameObject> book) {
  for (const auto& sheet : book->GetAllInChildren<engine::SpriteRenderer>()) {
    if (sheet->sprite != "kit/paper") continue;
    const engine::Rect bounds = sheet->Bounds();
    const engine::Pose& pose = sheet->Owner()->WorldPose();
    // The bounds are local to the sheet, so its world pose is applied before the x values are
    // taken. The result is a pair of edges, not a point: x is the left one, y the right one.
    return {pose.Apply({bounds.min, 0}).x, pose.Apply({bounds.max, 0}).x};
  }
  // Throws because a pair of zeros would pass for a real measurement.
  throw std::runtime_error("a page without paper");
}

class LoadoutOnEveryScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LoadoutOnEveryScreen, FillsItWithItsTwoPages) {
  host::Options options = playtest::DefaultOptions();
  std::tie(options.width, options.height) = GetParam();
  // Starts the game itself instead of using Traveller, which takes no options, and the screen's
  // size has to be known at the start.
  support::Playthrough game(options);
  game.Do(support::SaveScript("middle") +
          "menu\nwait 1\nback\nwait 1.5\ntap ButtonPlay\nwait 1\ntap MissionOnMapv2\nwait 1.1\n"
          "tap-text Play\nwait 1.7");
  const auto& armory = *engine::Find<MissionArmory>();
  const engine::Vec2 left = PaperOf(armory.LeftBook), right = PaperOf(armory.RightBook);
  // The desk shows in a narrow strip at either edge, and between the pages as at 16:9 at most.
  const float edge = kit::HalfWidth();
  // The screen runs from -edge to edge, so this compares the strip left of the left page with the
  // one right of the right page. They may differ by 1 at most.
  EXPECT_NEAR(left.x + edge, edge - right.y, 1);
  EXPECT_LT(left.x + edge, 16);
  EXPECT_LT(right.x - left.y, 82);
}

// Screens of 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Loadout, LoadoutOnEveryScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                         std::pair(1600, 720)));

TEST(Loadout, RefusesEachPurchaseOneCoinShortAndSellsAtTheExactPrice) {
  struct Case {
    const char* taps;
    CurrencyEnum currency;
    int price;
    // A plain function pointer, which takes the getters of Global as well as lambdas without
    // captures. Flags are read as 0 or 1, so unlocking something is a gain of 1.
    int (*stock)();
    int gain;
  };
  // The order matters, as the cases share one player. The first ArmorUpgrade costs 1 and the next
  // one 2, so the second case relies on the sale before it. From Traveller's 40, the repair brings
  // the armour to 60 and the first upgrade to 70.
  const Case cases[] = {
      {"tap BuyOneGrenade", GoldCoins, 4, Global::Grenade, 1},
      {"tap BuyOneMedKit", GoldCoins, 3, Global::Medkit, 1},
      {"tap ArmorRepair", NormalCoins, 450, Global::Armor, 20},
      {"tap ArmorUpgrade", GoldCoins, 1, Global::Armor, 10},
      {"tap ArmorUpgrade", GoldCoins, 2, Global::ArmorMAX, 10},
      {"tap BoostButton 5\ntap BuyBoostButton", GoldCoins, 10,
       [] { return Global::GetBoostAmount(DOUBLE_CASH); }, 2},
      {"tap BoostButton 1\ntap BuyBoostButton", GoldCoins, 300,
       [] { return Global::GetBoostAmountICloude(NO_RELOAD); }, Global::kOwnedForGood},
      {"tap UnequipBoost 3", GoldCoins, 20, [] { return int(BoostData::GetBoostSlotUnlocked(3)); },
       1},
      {"tap EquipWeapon 1", GoldCoins, 25, [] { return int(GunData::SecondaryGunIsUnlocked()); },
       1},
  };
  Traveller player({.level = 5});
  for (const Case& sale : cases) {
    SCOPED_TRACE(sale.taps);
    const int before = sale.stock();
    // The balance is 0 at this point, so this leaves the player exactly one coin short: 449 for
    // the repair that costs 450.
    Global::CreditBalance(sale.currency, sale.price - 1);
    player.Do(sale.taps);
    EXPECT_TRUE(ShowsText("You don't have enough"));
    // Declines the offer, which must leave the stock as it was.
    player.Do("tap Button2");
    EXPECT_EQ(sale.stock(), before);

    Global::CreditBalance(sale.currency, 1);
    player.Do(sale.taps);
    player.Accept();
    EXPECT_EQ(sale.stock(), before + sale.gain);
    // Stops the test if anything is left over, because the next case would then start with too
    // much and no longer be one coin short.
    ASSERT_EQ(Global::GetCurency(sale.currency), 0);
  }
}

TEST(Loadout, AsksAPlayerShortOfGoldForASupplyWhetherToGoToTheBank) {
  // Two gold is less than either supply costs, 3 for the medkit and 4 for the grenade.
  Traveller player({.gold = 2});
  const PopupController& popups = *MenuController::instance->popupController;
  for (const char* supply : {"BuyOneMedKit", "BuyOneGrenade"}) {
    SCOPED_TRACE(supply);
    player.Do(fmt::format("tap {}", supply));
    EXPECT_EQ(popups.BuyItemGoldPopupDesc->text, "You don't have enough gold!");
    // The ink and the coins of a confirmation, not of a shortage.
    EXPECT_EQ(popups.BuyItemGoldPopupAmount->color, engine::Color(0.34f, 0.3f, 0.23f));
    EXPECT_TRUE(PopupController::PlayCoins);
    player.Do("tap Button2");
  }
  // This time the question is accepted, which leads to the shop and leaves the 2 gold unspent.
  player.Do("tap BuyOneGrenade");
  player.Accept();
  EXPECT_EQ(MenuController::instance->Currentpane(), MenuController::instance->shopController);
  EXPECT_EQ(Global::HardBalance(), 2);
}

TEST(Loadout, KeepsArmourAndBoostsFromALowLevelAndSendsAPoorPlayerToTheBank) {
  Traveller player({.silver = 9999, .level = 4});
  player.Do("tap ArmorRepair\ntap ArmorUpgrade");
  // At level 4 neither tap opens a popup, although the silver would cover the repair's 450. It is
  // the level that holds armour back, not the price.
  EXPECT_FALSE(player.Sees("Button1"));
  player.DoubleTap(FIRE_RATE_UP);
  EXPECT_TRUE(ShowsText("unlocked at Level 6.\nYour Level is now 4."));

  player.Do("back");
  // This boost is open at level 4, so what stops the purchase is the missing gold, and accepting
  // leads to the shop.
  player.DoubleTap(POWER_UP);
  player.Accept();
  EXPECT_EQ(MenuController::instance->Currentpane(), MenuController::instance->shopController);
  EXPECT_EQ(ShopController::Msg, "booststore.POWER_UP.");
}

TEST(Loadout, SellsAPermanentBoostOnceAndTakesTheSlotsIntoTheMissionWhateverTheSaveSays) {
  Traveller player({.gold = 1000, .level = 5});
  GunData::SetPrimaryWeapon(2);
  Global::AddBoostAmount(POWER_UP, 1);
  // What a slot holds when the pane opens is a place in the list of offers.
  platform::Preferences::SetInt("BoostSlot2", 42);
  player.Do("tap UnequipBoost 2\ntap Button1");
  player.DoubleTap(NO_RELOAD);
  player.Accept();
  // A boost owned for good cannot be bought twice, so its button has to be gone.
  EXPECT_FALSE(player.Sees("BuyBoostButton"));

  // The second POWER_UP must neither take the first out nor fill another slot. NO_RELOAD then
  // lands in slot 2, because slot 0 is taken and slot 1 is locked. Emptying slot 0 afterwards
  // gives the row expected below.
  for (const BoostEnum boost : {POWER_UP, POWER_UP, NO_RELOAD}) player.DoubleTap(boost);
  player.Do("tap UnequipBoost 0\ntap PlayMission\nuntil scene LoadGame");
  // 1000 less 300 for NO_RELOAD and 10 for unlocking slot 2. Equipping costs nothing.
  EXPECT_EQ(Global::HardBalance(), 690);
  const std::array expected = {NOPE, LOCK, NO_RELOAD, LOCK, LOCK};
  for (int slot = 0; slot < std::ssize(expected); ++slot) {
    EXPECT_EQ(BoostData::GetBoostEquiped(slot), expected[slot]) << slot;
  }
  EXPECT_EQ(AchievementData::GetAchievementCompleteProgress(31), 100);
}

TEST(Loadout, HoldsTheMissionWhileUnarmedOrWhileTheArmourIsCountedUp) {
  // The one gold pays for the armour upgrade further down.
  Traveller player({.gold = 1, .level = 5});
  player.Do("tap PlayMission\nuntil text \"YOU NEED GUN!\" 1\ntap Button1\nwait 0.6");
  EXPECT_TRUE(player.Sees("GunSelect"));
  player.Do("tap BackButton\nwait 1.2");
  EXPECT_FALSE(player.Sees("GunSelect"));

  // With a gun in place, only the armour can still hold the mission.
  GunData::SetPrimaryWeapon(2);
  Global::SetArmor(0);
  player.Do("tap MissionOnMapv2\nwait 1.1\ntap-text Play\nwait 1.7");
  // PlayMission is tapped while the armour still counts up. That tap must be dropped, not kept for
  // later, so the menu is still there 3 s on and only a fresh tap starts the mission.
  player.Do("tap ArmorUpgrade\ntap Button1\ntap PlayMission\nwait 3");
  EXPECT_EQ(engine::SceneName(), "Menu3.0");
  player.Do("tap PlayMission\nuntil scene LoadGame 1");
}

TEST(GunPicker, OffersWhatIsOwnedNowButNotTheOtherSlotsGun) {
  Traveller player({});
  GunData::SecondaryGunUnlock();
  // Stamps count from 0, so stamp 3 is gun 4. It is not owned yet, and the tap leaves the slot at
  // 0.
  player.Do("tap EquipWeapon 0\ntap GunChoosenStamp 3");
  EXPECT_EQ(GunData::GetPrimaryWeapon(), 0);

  // Bought after the picker was already open once, so it has to look up what is owned each time it
  // opens.
  for (const int gun : {4, 15}) GunData::GunBuy(gun);
  player.Do("back\ntap EquipWeapon 0\ntap GunChoosenStamp 3");
  // Gun 4 now sits in the first slot, so the second slot refuses stamp 3 and takes stamp 14, which
  // is gun 15.
  player.Do("tap EquipWeapon 1\ntap GunChoosenStamp 3\ntap GunChoosenStamp 14");
  EXPECT_EQ(GunData::GetPrimaryWeapon(), 4);
  EXPECT_EQ(GunData::GetSecondaryWeapon(), 15);
}

TEST(GunPicker, HasAStampOnTheScreenForEveryGunAndEachTakesItsTap) {
  Traveller player({});
  for (int gun = 1; gun <= GunData::GetGunCount(); ++gun) GunData::GunBuy(gun);
  for (int gun = 1; gun <= GunData::GetGunCount(); ++gun) {
    SCOPED_TRACE(GunData::GetGunName(gun));
    // Opens the picker afresh for each gun, whose stamp is one below its number.
    player.Do(fmt::format("tap EquipWeapon 0\ntap GunChoosenStamp {}", gun - 1));
    EXPECT_EQ(GunData::GetPrimaryWeapon(), gun);
  }
}

TEST(BackKey, ClosesAPopupOrThePickerThenThePaneThenAsksToQuit) {
  Traveller player({});
  const auto menu = MenuController::instance;
  // The popup and the picker each use up one press and leave the pane beneath them open.
  for (const auto& [taps, opened] :
       {std::pair{"tap BuyOneGrenade", "Button1"}, {"tap EquipWeapon", "GunSelect"}}) {
    player.Do(taps);
    ASSERT_TRUE(player.Sees(opened));
    player.Do("back\nwait 1.2");
    EXPECT_FALSE(player.Sees(opened));
    EXPECT_EQ(menu->Currentpane(), menu->MissionArmory);
  }
  // Recognises the question by a piece of its text.
  const auto asksToQuit = [] { return ShowsText("The dead will still be here"); };
  player.Do("back\nwait 1.2");
  // With the pane closed there is no current pane. The question may come only with the next press,
  // and the one after that takes it away again.
  EXPECT_FALSE(menu->Currentpane());
  EXPECT_FALSE(asksToQuit());
  player.Do("back");
  EXPECT_TRUE(asksToQuit());
  player.Do("back");
  EXPECT_FALSE(asksToQuit());
}

}  // namespace
}  // namespace game
