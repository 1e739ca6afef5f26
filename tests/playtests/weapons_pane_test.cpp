/*
 * Drives the weapons pane and its list of guns by taps and drags, then compares the screen with
 * GunData and the purse. Gunsmith opens the pane, Pick brings a gun into focus, and BuyAtExactly
 * tests a price from both sides. Each purchase begins and ends with an empty purse, so purchases
 * can follow one another in a loop. Tests often set up a gun through GunData directly, which
 * leaves the purse alone. The carousel tests time their touches closely, and the last test checks
 * what survives a restart.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/widgets/sprite_renderer.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "menus/shop/shop_controller.h"
#include "menus/weapons/gun_desc.h"
#include "menus/weapons/gun_swipe.h"
#include "menus/weapons/second_slot.h"
#include "menus/weapons/weapon_buttons.h"
#include "menus/weapons/weapon_controller.h"
#include "menus/weapons/weapon_statistics_controller.h"
#include "platform/system.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;
using enum CurrencyEnum;

// Guns are numbered from 1, so their count is also the last number. Rows of the list are numbered
// from 0, hence the `gun - 1` wherever a GunItem is looked up.
constexpr int kLastGun = GunData::GetGunCount();

bool Sees(const char* name) { return !playtest::ObjectsOfClass(name).empty(); }

/// A player at the open weapons pane.
class Gunsmith : public support::Shopper {
 public:
  explicit Gunsmith(const Means& means) : Shopper(means) {
    Do("tap ShowWeaponPaneButton\nwait 1.1");
  }

  /// Drags the list up a row at a time until the gun is in reach, and taps it.
  void Pick(int gun) {
    // The finger rests for half a second before it lifts, so that the list does not coast on past
    // the row. The drags all go the same way, and there are at most as many as there are guns. A
    // failed assertion leaves only Pick, not the test that called it.
    for (int drag = 0; !Can(fmt::format("tap GunItem {}", gun - 1)); ++drag) {
      ASSERT_LT(drag, kLastGun);
      Do("touch 0 down 120 200\ntouch 0 move 120 344\nwait 0.5\ntouch 0 up 120 344\nwait 0.3");
    }
    ASSERT_EQ(WeaponController::IDFocus, gun);
  }

  /// With an empty purse: is refused one coin short of `price`, then pays exactly that.
  void BuyAtExactly(const std::string& taps, CurrencyEnum currency, int price,
                    const std::function<int()>& stock, int gain = 1) {
    SCOPED_TRACE(taps);
    // For a price of 500, the purse holds 499 at the first try and 500 at the second. The refusal
    // must leave the stock alone, and its message is closed with Button2 before the second try.
    const int before = stock();
    Global::CreditBalance(currency, price - 1);
    Do(taps);
    EXPECT_TRUE(ShowsText("You don't have enough"));
    Do("tap Button2");
    EXPECT_EQ(stock(), before);

    Global::CreditBalance(currency, 1);
    Do(taps);
    // Not every purchase asks for confirmation, so Button1 is tapped only if it shows.
    if (Sees("Button1")) Do("tap Button1");
    // `stock` may also return a bool: not owned and owned then count as 0 and 1, which fits the
    // default gain.
    EXPECT_EQ(stock(), before + gain);
    EXPECT_EQ(Global::GetCurency(currency), 0);
  }
};

TEST(WeaponsPane, SellsEveryGunAtExactlyItsPriceInSilverOrEarlyInGold) {
  Gunsmith player({.level = 8});
  for (int gun = 1; gun <= kLastGun; ++gun) {
    SCOPED_TRACE(gun);
    player.Pick(gun);
    const auto owned = [gun] { return GunData::GunIsBought(gun); };
    // The level is read again for each gun. At or above the gun's level the price is silver; below
    // it, the pane names the level needed and sells the gun for gold.
    if (Global::Lvl() >= GunData::GetGunLevelLock(gun)) {
      player.BuyAtExactly("tap WeaponUnlockButton", NormalCoins, GunData::GetGunCost(gun, 0),
                          owned);
    } else {
      EXPECT_TRUE(ShowsText(fmt::format("at Lv. {}", GunData::GetGunLevelLock(gun))));
      player.BuyAtExactly("tap WeaponGoldUnlockButton", GoldCoins, GunData::GetGunGoldUnlock(gun),
                          owned);
    }
    EXPECT_TRUE(Sees("EquipGunController"));
    // The equip pane opens after each purchase and must be gone before the next Pick can reach the
    // list.
    player.Do("wait 0.6\nback");
    ASSERT_FALSE(Sees("EquipGunController"));
  }
}

TEST(WeaponsPane, UpgradesTheLastGunOfTheTableToItsLastLevelAndNoFurther) {
  Gunsmith player({});
  GunData::GunBuy(kLastGun);
  player.Pick(kLastGun);
  // Cost 0 is the gun itself, so upgrade `level` is priced at index `level`, and the loop starts
  // at 1.
  for (int level = 1; level <= GunData::GetGunUpgradeCount(kLastGun); ++level) {
    player.BuyAtExactly("tap WeaponUpgradeButton", NormalCoins,
                        GunData::GetGunCost(kLastGun, level),
                        [] { return GunData::GetGunUpgradeLv(kLastGun); });
  }
  EXPECT_TRUE(GunData::GunIsFullUpgrade(kLastGun));
  EXPECT_FALSE(Sees("WeaponUpgradeButton"));
}

TEST(WeaponsPane, ShowsAGunFromAPackAsOwnedAtOnce) {
  Gunsmith player({});
  player.Pick(7);
  ASSERT_FALSE(Sees("WeaponEquipButton"));
  // The gun is not picked again after this, so the open pane has to take up the change by itself.
  ShopController::ItemPurchased("7");
  EXPECT_TRUE(Sees("WeaponEquipButton"));
}

TEST(WeaponsPane, SellsAClipAndTheSecondSlotAtExactlyTheirPrices) {
  constexpr int kGun = 2;
  Gunsmith player({});
  GunData::GunBuy(kGun);
  player.Pick(kGun);
  player.BuyAtExactly(
      "tap WeaponAmmoButton", NormalCoins, GunData::GetGunAmmmoCost(kGun),
      [] { return GunData::GetGunAmmo(kGun); }, GunData::GetGunCS(kGun));

  player.Do("tap WeaponEquipButton\nwait 0.4");
  // The first tap on the locked slot buys it for gold. The taps after that put the same gun into
  // both slots, so one tap on the unequip button has to empty both; 0 stands for an empty slot.
  player.BuyAtExactly("tap-text Secondary", GoldCoins, SecondSlot::kGoldPrice,
                      GunData::SecondaryGunIsUnlocked);
  player.Do("tap-text Secondary\ntap-text Primary\nwait 0.6");
  EXPECT_EQ(GunData::GetPrimaryWeapon(), kGun);
  EXPECT_EQ(GunData::GetSecondaryWeapon(), kGun);

  player.Do("tap WeaponUnequipButton");
  EXPECT_EQ(GunData::GetPrimaryWeapon(), 0);
  EXPECT_EQ(GunData::GetSecondaryWeapon(), 0);
}

TEST(WeaponsPane, CoolsAGunFromHalfHeatOnForThePriceItOffered) {
  constexpr int kGun = 2;
  Gunsmith player({});
  GunData::GunBuy(kGun);
  player.Pick(kGun);
  const int capacity = GunData::GetGunOVERHEAT(kGun, 0);
  // Multiplied before dividing, to keep the whole-number result close: a capacity of 100 gives 40,
  // below half. At that heat the button must not bring up the question.
  GunData::SetGunOVERHEATED(kGun, capacity * 2 / 5);
  player.Do("tap CoolDownWeaponButton");
  EXPECT_FALSE(Sees("Button1"));

  GunData::SetGunOVERHEATED(kGun, capacity);
  Global::SetSoftBalance(GunData::GetGunOVERHEATCost(kGun, 0));
  // The question stays open for 20 seconds before it is answered. The purse was filled with the
  // cost read before that wait, so an end balance of zero shows that exactly this cost was
  // charged.
  player.Do("tap CoolDownWeaponButton\nwait 20\ntap Button1");
  EXPECT_EQ(GunData::GetGunOVERHEATED(kGun), 0);
  EXPECT_EQ(Global::SoftBalance(), 0);
}

/// The colours of a stat's pieces, from the left.
std::vector<engine::Color> PiecesOf(const engine::GameObject& anchor) {
  // The pieces hang two levels down, beneath the anchor's single child.
  EXPECT_EQ(anchor.Children().size(), 1u) << anchor.name;
  std::vector<engine::Color> colours;
  for (const engine::GameObject* piece : anchor.Children().back()->Children()) {
    colours.push_back(piece->Get<engine::Renderer>()->color);
  }
  return colours;
}

int CountActive(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  return int(std::ranges::count_if(objects, [](const auto& object) { return object->IsActive(); }));
}

TEST(WeaponsPane, DrawsAPieceForEachUnitOfAStatInTheColourOfTheUpgradeThatBroughtIt) {
  constexpr int kGun = 4;
  constexpr int kUpgrades = 2;
  Gunsmith player({});
  GunData::GunBuy(kGun);
  GunData::SetGunUpgradeLv(kGun, kUpgrades);
  GunData::SetGunOVERHEATED(kGun, GunData::GetGunOVERHEAT(kGun, 0) * 2 / 3);
  player.Pick(kGun);
  player.Do("wait 0.1");

  const WeaponController& weapons = *WeaponController::instance;
  const WeaponStatisticsController& stats = *weapons.statisticsController;
  using Stat = int (*)(int gun, int level);
  for (const auto& [anchor, stat] :
       {std::pair<engine::Ref<engine::GameObject>, Stat>(stats.Damage, GunData::GetGunDMG),
        {stats.Accuracy, GunData::GetGunACC},
        {stats.Frate, GunData::GetGunFRATE},
        {stats.Reload, GunData::GetGunRELOAD},
        {stats.Fatal, GunData::GetGunFATAL}}) {
    SCOPED_TRACE(anchor->Parent()->Parent()->name);
    std::vector<engine::Color> expected(stat(kGun, 0), stats.Upgrade.at(0));
    for (int level = 1; level <= kUpgrades; ++level) {
      // A stat that goes 5, 7, 6 is expected as five pieces in colour 0, two in colour 1 and none
      // for the last upgrade. Without the max, a fall would give a negative count to insert.
      const int gain = std::max(stat(kGun, level) - stat(kGun, level - 1), 0);
      expected.insert(expected.end(), gain, stats.Upgrade.at(level));
    }
    EXPECT_EQ(PiecesOf(*anchor), expected);
  }
  EXPECT_EQ(std::ssize(PiecesOf(*stats.Overheat)),
            WeaponStatisticsController::kFullHeatPieces * 2 / 3);
  // The backgrounds show how many upgrades the gun can have, the stars in front how many it has.
  EXPECT_EQ(CountActive(weapons.gunDesc->StarsBg), GunData::GetGunUpgradeCount(kGun));
  EXPECT_EQ(CountActive(weapons.gunDesc->Stars), kUpgrades);
}

TEST(WeaponsPane, PulsesTheCoolingButtonFromHalfHeatOn) {
  constexpr int kGun = 2;
  Gunsmith player({});
  GunData::GunBuy(kGun);
  const int capacity = GunData::GetGunOVERHEAT(kGun, 0);
  const auto scale = [] {
    return WeaponController::instance->coolDownWeaponButton->Owner()->LocalScale().x;
  };
  for (const auto& [heat, pulses] : {std::pair(capacity * 2 / 5, false), {capacity / 2, true}}) {
    SCOPED_TRACE(heat);
    GunData::SetGunOVERHEATED(kGun, heat);
    // Focus goes to another gun and back, so that the pane shows the gun afresh with the heat just
    // set.
    player.Pick(1);
    player.Pick(kGun);
    // At a single moment a pulsing button may be small, so the largest scale over about one second
    // (30 steps of 0.034) decides.
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      player.Do("wait 0.034");
      largest = std::max(largest, scale());
    }
    EXPECT_EQ(largest > 1.4f, pulses);
  }
}

/// Holds a finger still on the gun's row for that long.
void Press(support::Playthrough& player, int gun, double seconds) {
  const engine::Vec2 at = playtest::TapPoint(playtest::ObjectsOfClass("GunItem").at(gun - 1));
  player.Do(fmt::format("touch 0 down {0} {1}\nwait {2}\ntouch 0 up {0} {1}", at.x, at.y, seconds));
}

float PictureScale(int gun) {
  const auto item = playtest::ObjectsOfClass("GunItem").at(gun - 1)->Get<GunItem>();
  return item->PlaceHolder->Owner()->LocalScale().x;
}

TEST(GunCarousel, FocusesAGunOnAQuickTapAloneAndCoastsAfterAFlick) {
  Gunsmith player({});
  // 0.3 seconds is too long for a tap, so focus stays on gun 1; 0.1 seconds is short enough to
  // move it.
  Press(player, 2, 0.3);
  EXPECT_EQ(WeaponController::IDFocus, 1);
  Press(player, 2, 0.1);
  player.Do("wait 1.1");
  EXPECT_EQ(WeaponController::IDFocus, 2);
  EXPECT_FLOAT_EQ(PictureScale(1), GunSwipe::kPictureScale);
  EXPECT_FLOAT_EQ(PictureScale(2), GunSwipe::kFocusScale);

  // Longer than a tap, and still moving when it lets go.
  constexpr int kFrames = 8;
  player.Do("touch 0 down 120 200");
  // Eight steps of 30 pixels, the last of them made as the finger lifts, so the list has speed at
  // the release.
  for (int frame = 1; frame <= kFrames; ++frame) {
    player.Do(fmt::format("touch 0 {} 120 {}", frame < kFrames ? "move" : "up", 200 + 30 * frame));
  }
  const float released = WeaponController::instance->gunSwipe->actualPosition();
  player.Do("wait 3");
  const float rest = WeaponController::instance->gunSwipe->actualPosition();
  // The list must travel more than one whole position after the release and then stop exactly on
  // one. Scrolling must not change the focus.
  EXPECT_LT(rest, released - 1);
  EXPECT_EQ(rest, std::round(rest));
  EXPECT_EQ(WeaponController::IDFocus, 2);
}

TEST(GunCarousel, InTheTutorialFocusesARowOnATapButScrollsOnNoDragFromIt) {
  Gunsmith player({});
  // Gun 2 is focused before the tutorial is switched on, so that a later change of focus to gun 1
  // can be seen.
  Press(player, 2, 0.1);
  MenuController::IsTutorial = true;
  MenuController::TurnTutorialTo(2);
  player.Do("wait 0.5");
  const engine::Vec2 at = playtest::TapPoint(playtest::ObjectsOfClass("GunItem").at(0));
  // A drag of 150 pixels that begins on the row must neither scroll nor focus. The short press
  // after it does focus the row, and it turns the page to 3.
  player.Do(fmt::format("touch 0 down {0} {1}\ntouch 0 move {0} {2}\nwait 0.3\ntouch 0 up {0} {2}",
                        at.x, at.y, at.y + 150));
  EXPECT_EQ(WeaponController::instance->gunSwipe->actualPosition(), 0);
  EXPECT_EQ(WeaponController::IDFocus, 2);
  Press(player, 1, 0.1);
  EXPECT_EQ(WeaponController::IDFocus, 1);
  EXPECT_EQ(MenuController::TutorialPage(), 3);
}

TEST(WeaponsPane, KeepsAGunThatWasBoughtUpgradedRestockedAndEquippedOverARestart) {
  constexpr int kGun = 1;
  constexpr int kSilver = 100000;
  const platform::TemporaryFolder data;
  host::Options options = playtest::DefaultOptions();
  options.dataFolder = data.Path();
  // The purchases are made in another process, so whatever the game below shows has come from the
  // data folder.
  support::PlayInNewProcess("--data-dir " + data.Path().string(), fmt::format(R"(
      pref TutorialDone 1
      pref FirstRun 1
      pref com.tallowmere.corbask.currencies.NormalCoins.balance {}
      menu
      wait 1.5
      tap CloseRewardPaneButton
      wait 1.2
      tap ShowWeaponPaneButton
      wait 1.1
      tap WeaponUnlockButton
      tap Button1
      tap-text Primary
      wait 0.6
      tap WeaponAmmoButton
      tap WeaponUpgradeButton
      tap Button1)",
                                                                              kSilver));

  support::Playthrough game(options);
  game.Do(
      "menu\nwait 1.5\ntap CloseRewardPaneButton\nwait 1.2\ntap ShowWeaponPaneButton\nwait 1.1");
  EXPECT_TRUE(Sees("WeaponUnequipButton"));
  EXPECT_EQ(GunData::GetGunUpgradeLv(kGun), 1);
  // Ammunition is bought once, yet three times GetGunCS is expected: the other two come with no
  // charge of their own, as the sum below shows.
  EXPECT_EQ(GunData::GetGunAmmo(kGun), 3 * GunData::GetGunCS(kGun));
  EXPECT_EQ(
      kSilver - Global::SoftBalance(),
      GunData::GetGunCost(kGun, 0) + GunData::GetGunCost(kGun, 1) + GunData::GetGunAmmmoCost(kGun));
}

}  // namespace
}  // namespace game
