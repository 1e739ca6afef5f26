/*
 * Exercises the player's side of a mission on a FiringRange: armour and health, guns, grenades,
 * medkits, tutorial hints and buffs. Dummies serve as targets, on-screen buttons are tapped by
 * their type, and stock is read back from Global. Several effects unfold over time, so the waits
 * between taps are part of what is checked.
 */
#include <gtest/gtest.h>

#include "enemies/mercenary/mercenary_ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "foundation/distributed_prefs.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "mission/consumables/granade_controller.h"
#include "mission/consumables/grenade_button.h"
#include "mission/consumables/hints_controller.h"
#include "mission/consumables/medkit_button.h"
#include "mission/hud/buy_item_hud_controller.h"
#include "progression/buffs_controller.h"
#include "tests/support/firing_range.h"

namespace game {
namespace {

using namespace support;

// Armour of 10 absorbs a blow of 30 entirely, with nothing passed on to health. The last blow
// leaves 70 - 69.5 = 0.5, which counts as death: health goes to 0 and the player is dying.
TEST(Player, ArmourTakesTheWholeBlowWhileAnyIsLeft) {
  FiringRange range({}, {.armour = 10});
  const auto state = [&] { return std::pair(range.player->ARMOR, range.player->HP); };
  range.player->Hit(30);
  EXPECT_EQ(state(), std::pair(0.f, 100.f));
  range.player->Hit(30);
  EXPECT_EQ(state(), std::pair(0.f, 70.f));
  range.player->Hit(69.5f);
  EXPECT_EQ(state(), std::pair(0.f, 0.f));
  EXPECT_EQ(range.player->playerenum, PlayerEnum::Dying);
}

TEST(Player, AShieldingMercenaryRemovesHisShareOfABlow) {
  FiringRange range({.mercenary = 3});
  range.mission->MercenaryHired->SkillPower = 20;
  range.player->Hit(10);
  // A SkillPower of 20 takes 20 percent off: 10 becomes 8, and 100 - 8 = 92.
  EXPECT_FLOAT_EQ(range.player->HP, 92);
}

TEST(Player, UnarmedNeitherFiresNorSwaps) {
  FiringRange range({.primary = 0});
  range.HoldFire(0.5f);
  range.player->GunSwipe();
  EXPECT_EQ(range.mission->Shots, 0);
  EXPECT_EQ(range.player->weaponenum, WeaponEnum::Primary);
}

TEST(Player, WithOnlyASecondGunHoldsThatAndKeepsIt) {
  FiringRange range({.primary = 0, .secondary = kSubmachineGun});
  range.player->GunSwipe();
  range.FireOnce();
  EXPECT_EQ(range.Gun().ID, kSubmachineGun);
}

TEST(Grenade, KillsEveryoneOnceAndNeedsASecondBeforeTheNext) {
  FiringRange range;
  range.Dummy(8);
  range.Dummy(30, 5);
  // Killed beforehand, so this body is already counted once; the blast must raise the count by
  // two, not three.
  range.Dummy(20, -5)->Kill();
  Global::SetGrenade(2);

  range.Tap<GrenadeButton>();
  RunSeconds(0.6f);
  // Only 0.6 s after the first throw, so this tap is ignored and one grenade stays. At 1.1 s the
  // next tap throws it, with nobody left alive to count.
  range.Tap<GrenadeButton>();
  EXPECT_EQ(range.mission->EnemyKilled, 3);
  EXPECT_EQ(Global::Grenade(), 1);

  RunSeconds(0.5f);
  range.Tap<GrenadeButton>();
  RunSeconds(1.1f);
  EXPECT_EQ(range.mission->EnemyKilled, 3);
  EXPECT_EQ(Global::Grenade(), 0);

  // With the stock at 0 the same button opens the shop and stops time.
  range.Tap<GrenadeButton>();
  EXPECT_TRUE(range.mission->buyItemHUDController->IsLive());
  EXPECT_EQ(engine::time::Scale(), 0);
}

TEST(Medkit, IsKeptAtFullHealthAndAlsoRaisesTheMercenary) {
  FiringRange range({.mercenary = 1});
  Global::SetMedkit(2);
  range.Tap<MedkitButton>();
  EXPECT_EQ(Global::Medkit(), 2);

  range.player->Hit(0.5f);
  range.Tap<MedkitButton>();
  EXPECT_EQ(range.player->HP, 100);

  const auto mercenary = range.mission->MercenaryHired;
  mercenary->Hit(1);
  mercenary->Hit(1000);
  Tap(range.PointOf(range.mission->HealMercenaryButton));
  EXPECT_EQ(mercenary->HP, mercenary->MAXHP);
  EXPECT_EQ(Global::Medkit(), 0);
}

TEST(Hints, TheTutorialLocksTheMedkitUntilABlowThatCannotKill) {
  FiringRange range;
  MenuController::IsTutorial = MedkitButton::locked = true;
  const auto hint = range.mission->hintsController->MedkitHintView;
  range.player->Hit(50);
  range.Tap<MedkitButton>();
  EXPECT_EQ(range.player->HP, 50);

  // The blow of 500 stops at 10 health, shows the hint and frees the medkit button.
  range.player->Hit(500);
  EXPECT_EQ(range.player->HP, 10);
  EXPECT_TRUE(hint->IsActive());
  range.Tap<MedkitButton>();
  EXPECT_EQ(range.player->HP, 100);

  range.player->Hit(500);
  EXPECT_FALSE(hint->IsActive()) << "it shows only once";
}

TEST(Hints, TheGrenadeHintHoldsTheTutorialUntilOneIsThrown) {
  FiringRange range;
  MenuController::IsTutorial = true;
  DistributedPrefs::SetInt("GrenadeHint", 0);
  const int stock = Global::Grenade();
  range.Tap<GrenadeButton>();
  EXPECT_EQ(Global::Grenade(), stock);

  range.mission->hintsController->GrenadeHintShow();
  // The hint is still up after 10 s and goes when a grenade is thrown; the next tutorial page and
  // the freeze follow within 1.6 s.
  RunSeconds(10);
  EXPECT_TRUE(range.mission->GrenadeHint->IsActive());
  range.Tap<GrenadeButton>();
  EXPECT_EQ(Global::Grenade(), stock - 1);
  EXPECT_FALSE(range.mission->GrenadeHint->IsActive());

  RunSeconds(1.6f);
  EXPECT_EQ(MenuController::TutorialPage(), 19);
  EXPECT_EQ(engine::time::Scale(), 0);
}

TEST(Hints, TheGrenadeHintDoesNotFreezeAMissionThatHasEnded) {
  FiringRange range;
  DistributedPrefs::SetInt("GrenadeHint", 0);
  range.mission->hintsController->GrenadeHintShow();
  range.Win();
  RunSeconds(3);
  EXPECT_EQ(engine::time::Scale(), 1);
}

TEST(FreeGrenades, EachKindWorksOnce) {
  FiringRange range;
  const auto control = engine::GameObject::Create("Grenade")->Add<GranadeController>();
  control->wavemanager = range.mission->wavemanager;
  for (const auto& [retreat, effect] :
       {std::pair(true, EnemyAI::Retreat), {false, EnemyAI::Dying}}) {
    control->Retreat = retreat;
    const auto first = range.Dummy();
    control->Clicked();
    EXPECT_EQ(first->AI, effect);
    // A dummy added after the first click stays at Stop, because that kind is already spent.
    // Retreat is flipped on the same control, so each kind is spent on its own.
    const auto second = range.Dummy();
    control->Clicked();
    EXPECT_EQ(second->AI, EnemyAI::Stop);
  }
}

TEST(Buffs, StrengthenThePlayerAndWeakenAndSlowTheZombiesOnTheField) {
  FiringRange range;
  const auto still = [&range] {
    const auto zombie = range.Dummy();
    // Disabled and set to 1, so that just the buffs move the animator's speed.
    zombie->SetEnabled(false);
    zombie->anim->speed = 1;
    return zombie;
  };
  const auto zombie = still();
  const auto buffs = engine::GameObject::Create("Buffs")->Add<BuffsController>();
  buffs->player = range.player;
  buffs->wavemanager = range.mission->wavemanager;

  buffs->HP();
  buffs->Armor();
  buffs->AirStrike();
  buffs->EnemySlowDown();
  EXPECT_EQ(std::tuple(range.player->HP, range.player->HPMAX, range.player->ARMOR),
            std::tuple(110, 110, 5));
  EXPECT_EQ(zombie->HP, 500);

  RunSeconds(2);
  const auto latecomer = still();
  buffs->EnemySlowDown();
  // Each slowing takes off 0.25: zombie has had two, latecomer one. When the first runs out, only
  // zombie gets 0.25 back, since latecomer was never under it. Quarters are exact in float, so
  // equality holds.
  EXPECT_EQ(std::pair(zombie->anim->speed, latecomer->anim->speed), std::pair(0.5f, 0.75f));
  RunSeconds(2.6f);
  EXPECT_EQ(std::pair(zombie->anim->speed, latecomer->anim->speed), std::pair(0.75f, 0.75f));
  RunSeconds(2.5f);
  EXPECT_EQ(std::pair(zombie->anim->speed, latecomer->anim->speed), std::pair(1.f, 1.f));
}

}  // namespace
}  // namespace game
