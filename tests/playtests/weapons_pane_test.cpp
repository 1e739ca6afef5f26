#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/shop/shop_controller.h"
#include "menus/weapons/second_slot.h"
#include "menus/weapons/weapon_controller.h"
#include "platform/system.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;
using enum CurrencyEnum;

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
    const int before = stock();
    Global::CreditBalance(currency, price - 1);
    Do(taps);
    EXPECT_TRUE(ShowsText("You don't have enough"));
    Do("tap Button2");
    EXPECT_EQ(stock(), before);

    Global::CreditBalance(currency, 1);
    Do(taps);
    if (Sees("Button1")) Do("tap Button1");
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
    if (Global::Lvl() >= GunData::GetGunLevelLock(gun)) {
      player.BuyAtExactly("tap WeaponUnlockButton", NormalCoins, GunData::GetGunCost(gun, 0),
                          owned);
    } else {
      EXPECT_TRUE(ShowsText(fmt::format("at Lv. {}", GunData::GetGunLevelLock(gun))));
      player.BuyAtExactly("tap WeaponGoldUnlockButton", GoldCoins, GunData::GetGunGoldUnlock(gun),
                          owned);
    }
    EXPECT_TRUE(Sees("EquipGunController"));
    player.Do("wait 0.6\nback");
    ASSERT_FALSE(Sees("EquipGunController"));
  }
}

TEST(WeaponsPane, UpgradesTheLastGunOfTheTableToItsLastLevelAndNoFurther) {
  Gunsmith player({});
  GunData::GunBuy(kLastGun);
  player.Pick(kLastGun);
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
  GunData::SetGunOVERHEATED(kGun, capacity * 2 / 5);
  player.Do("tap CoolDownWeaponButton");
  EXPECT_FALSE(Sees("Button1"));

  GunData::SetGunOVERHEATED(kGun, capacity);
  Global::SetSoftBalance(GunData::GetGunOVERHEATCost(kGun, 0));
  player.Do("tap CoolDownWeaponButton\nwait 20\ntap Button1");
  EXPECT_EQ(GunData::GetGunOVERHEATED(kGun), 0);
  EXPECT_EQ(Global::SoftBalance(), 0);
}

TEST(WeaponsPane, KeepsAGunThatWasBoughtUpgradedRestockedAndEquippedOverARestart) {
  constexpr int kGun = 1;
  constexpr int kSilver = 100000;
  const platform::TemporaryFolder data;
  host::Options options = playtest::DefaultOptions();
  options.dataFolder = data.Path();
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
  EXPECT_EQ(GunData::GetGunAmmo(kGun), 3 * GunData::GetGunCS(kGun));
  EXPECT_EQ(
      kSilver - Global::SoftBalance(),
      GunData::GetGunCost(kGun, 0) + GunData::GetGunCost(kGun, 1) + GunData::GetGunAmmmoCost(kGun));
}

}  // namespace
}  // namespace game
