/*
 * Fires, reloads, refills and overheats guns on a firing range, comparing the gun in hand with the
 * labels and buttons that report on it. Stored ammunition and heat are set through GunData before
 * the range is built, and the live values are then read through range.Gun(). Time passes only in
 * the frames that the tests run, so waits are chosen to fall just beyond a reload or an animation.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "menus/bank/buy_silver_hud_controller.h"
#include "mission/display/rising_text.h"
#include "mission/guns/gun_buttons.h"
#include "mission/hud/gui_controller.h"
#include "tests/support/firing_range.h"

namespace game {
namespace {

using namespace support;

// The clip comes first and the reserve second, the order in which the label shows them.
std::pair<int, int> Rounds(const FiringRange& range) {
  return {range.Gun().Ammo, range.Gun().AmmoTotal};
}

struct ReloadCase {
  std::vector<BoostEnum> boosts;
  std::pair<int, int> before, after;
  const char* shown;
};
using Reloading = testing::TestWithParam<ReloadCase>;

TEST_P(Reloading, FillsTheClipFromTheReserve) {
  FiringRange range({.boosts = GetParam().boosts});
  // A fixed clip size makes the cases below independent of the gun table.
  range.Gun().CS = 30;
  std::tie(range.Gun().Ammo, range.Gun().AmmoTotal) = GetParam().before;
  range.player->UpdateGuns();
  range.Tap<Reload>();
  // With the boost the clip has to be full straight after the tap, so no time is allowed for it.
  if (!range.player->NO_RELOAD) RunSeconds(range.Gun().ReloadTime + 0.05f);
  EXPECT_EQ(Rounds(range), GetParam().after);
  EXPECT_EQ(range.mission->guicontroller->Ammo->text, GetParam().shown);
}

// A clip of 30 holding 10 takes 20 from a reserve of 45 and leaves 25. A reserve of 12 fills only
// 12, and an empty one leaves the 5 as they are. With infinite bullets an empty gun still fills
// up, and the label shows no reserve.
INSTANTIATE_TEST_SUITE_P(
    , Reloading,
    testing::Values(ReloadCase{{}, {10, 45}, {30, 25}, "30/25"},
                    ReloadCase{{}, {0, 12}, {12, 0}, "12/0"}, ReloadCase{{}, {5, 0}, {5, 0}, "5/0"},
                    ReloadCase{{BoostEnum::NO_RELOAD}, {10, 45}, {30, 25}, "30/25"},
                    ReloadCase{{BoostEnum::INFINITE_BULLETS}, {0, 0}, {30, 0}, "30/"}));

TEST(Clip, ReloadsByItselfUnderAHeldTriggerUntilEveryRoundIsSpent) {
  // Four rounds more than a clip force a reload in the middle of the burst.
  GunData::SetGunAmmo(kPistol, GunData::GetGunCS(kPistol) + 4);
  FiringRange range;
  range.HoldFire(12);
  EXPECT_EQ(range.mission->Shots, GunData::GetGunCS(kPistol) + 4);
  EXPECT_EQ(Rounds(range), std::pair(0, 0));
}

TEST(Clip, AReloadStandsStillInAPauseAndForbidsASwap) {
  FiringRange range({.primary = kPistol, .secondary = kSubmachineGun});
  range.FireOnce();
  range.Tap<Reload>();
  range.Tap<ChangeGun>();
  engine::time::SetScale(0);
  // Longer than the 2.2 seconds that are enough further down, so a reload that ran on during the
  // pause would have filled the clip by now.
  RunSeconds(3);
  EXPECT_EQ(range.Gun().ID, kPistol);
  EXPECT_EQ(range.Gun().Ammo, 0);

  engine::time::SetScale(1);
  RunSeconds(2.2f);
  range.Tap<ChangeGun>();
  EXPECT_EQ(range.Gun().ID, kSubmachineGun);
  EXPECT_FALSE(range.player->PrimaryGun->IsLive());
}

TEST(Clip, IsBoughtWithExactlyItsPriceAndOfferedSilverWithout) {
  const int clip = GunData::GetGunCS(kPistol), price = GunData::GetGunAmmmoCost(kPistol);
  GunData::SetGunAmmo(kPistol, clip);
  // Exactly the price is the limiting case: the first clip can be bought and the second cannot.
  FiringRange range({}, {.silver = price});
  const auto sign = range.player->BuyAmmoGO->ButtonBuyAmmo;
  EXPECT_TRUE(sign->IsActive());

  range.Tap<BuyAmmo>();
  EXPECT_EQ(Rounds(range), std::pair(clip, clip));
  EXPECT_EQ(Global::SoftBalance(), 0);
  EXPECT_FALSE(sign->IsActive());
  EXPECT_EQ(engine::Find<AmmoMoveUp>()->Owner()->GetInChildren<engine::Text>()->text,
            "-" + std::to_string(price));
  RunSeconds(1.1f);
  EXPECT_FALSE(engine::Find<AmmoMoveUp>());

  range.Tap<BuyAmmo>();
  // The refused purchase leaves the rounds alone and opens the silver panel instead.
  EXPECT_EQ(Rounds(range), std::pair(clip, clip));
  EXPECT_TRUE(range.mission->buySilverHUDController->IsLive());
}

TEST(Heat, WeakensTheGunUntilACoolDownIsPaidFor) {
  const int capacity = GunData::GetGunOVERHEAT(kPistol, 0);
  // One below half, so the first shot reaches half: with a capacity of 100, 49 becomes 50 and the
  // bar reads 0.5. The button appears only with the second shot.
  GunData::SetGunOVERHEATED(kPistol, capacity / 2 - 1);
  FiringRange range;
  const auto button = range.mission->guicontroller->SkipOverheat;
  range.FireOnce();
  EXPECT_FALSE(button->IsActive());
  EXPECT_FLOAT_EQ(range.Gun().DMG, 0.95f * range.Gun().DMGoriginal);
  EXPECT_FLOAT_EQ(range.mission->guicontroller->OverheatBar->LocalScale().x, 0.5f);

  range.FireOnce();
  range.Tap<SkipOverheat>();
  EXPECT_TRUE(button->IsActive()) << "unpaid";
  EXPECT_FALSE(engine::Find<OverHeatCostMoveUp>());

  Global::SetSoftBalance(1000);
  range.Tap<SkipOverheat>();
  EXPECT_FALSE(button->IsActive());
  EXPECT_EQ(range.Gun().OVERHEATED, 0);
  // The balance started at 1000, so this difference is the price with a minus sign: 970 left gives
  // "-30".
  EXPECT_EQ(engine::Find<OverHeatCostMoveUp>()->Owner()->GetInChildren<engine::Text>()->text,
            std::to_string(Global::SoftBalance() - 1000));
}

TEST(Heat, OfAGunThatWasNeverDrawnOutlastsTheMission) {
  GunData::SetGunOVERHEATED(kSubmachineGun, 100);
  FiringRange range({.primary = kPistol, .secondary = kSubmachineGun});
  range.Win();
  range.AwaitResult();
  // The heat of a gun that stayed holstered must be kept, not overwritten with zero; the tolerance
  // allows for a small change during the mission.
  EXPECT_NEAR(GunData::GetGunOVERHEATED(kSubmachineGun), 100, 3);
}

}  // namespace
}  // namespace game
