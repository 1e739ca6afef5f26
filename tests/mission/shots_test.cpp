/*
 * Fires shots on a FiringRange and checks whom they hurt, by how much and what the mission counts.
 * The usual sequence is to build the range, steady the gun, place a target, aim at one of its
 * placeholders and fire once; results are read from the target's HP, the mission's counters and
 * Global. Gun values are taken up when the range is built, so upgrades and boosts are set before
 * it, while fields of range.Gun() are changed after.
 */
#include <gtest/gtest.h>

#include "enemies/boss/boss_controller.h"
#include "enemies/mercenary/mercenary_ai_controller.h"
#include "enemies/props/crate.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "foundation/global.h"
#include "foundation/tables/gun_data.h"
#include "mission/aim/auto_aim_view_finder.h"
#include "scenes/templates/props.h"
#include "tests/support/firing_range.h"

namespace game {
namespace {

using namespace support;

TEST(Shot, HurtsTheBodyByItsDamageAndTheHeadByHalfAsMuchAgainForFiveSilver) {
  FiringRange range;
  range.SteadyGun();
  const auto zombie = range.Dummy();
  const float damage = float(GunData::GetGunDMG(kPistol, 0));

  range.AimAt(zombie->BodyShotPlaceHolder);
  range.FireOnce();
  EXPECT_FLOAT_EQ(zombie->HP, 1000 - damage);
  EXPECT_EQ(Global::SoftBalance(), 0);

  range.AimAt(zombie->HeadShotPlaceHolder);
  range.FireOnce();
  // The body shot took 1 x damage and the head takes 1.5 x, so 2.5 x is gone in all.
  EXPECT_NEAR(zombie->HP, 1000 - 2.5f * damage, 0.05);
  EXPECT_EQ(Global::SoftBalance(), 5);

  range.AimAt(engine::GameObject::Create("Soil", {}, {0, 0, -8}));
  range.FireOnce();
  EXPECT_EQ(std::tuple(range.mission->Shots, range.mission->Hits, range.mission->Headshots),
            std::tuple(3, 2, 1));
}

TEST(Shot, FindsTheHeadAndTheBodyOfAZombieInMidStride) {
  FiringRange range;
  range.SteadyGun();
  const auto zombie = range.Dummy(25);
  zombie->AI = EnemyAI::WalkZ;
  for (int shot = 0; shot < 12; ++shot) {
    // The pauses put the shots at different stages of the walk; even shots go to the body and odd
    // ones to the head, six each.
    RunSeconds(0.4f);
    range.AimAt(shot % 2 ? zombie->HeadShotPlaceHolder : zombie->BodyShotPlaceHolder);
    range.FireOnce();
  }
  // Starting 25 away, it must have come more than 3 nearer, or the shots would have been at a
  // standing target.
  EXPECT_GT(zombie->Owner()->Position().z, -22);
  EXPECT_EQ(range.mission->Hits, 12);
  EXPECT_EQ(range.mission->Headshots, 6);
}

TEST(Shot, AFatalOneKillsOutright) {
  FiringRange range;
  range.SteadyGun();
  range.Gun().Fatal = 99;
  const auto zombie = range.Dummy();
  range.AimAt(zombie->BodyShotPlaceHolder);
  range.FireOnce();
  RunFrames();
  EXPECT_EQ(range.mission->CriticalHits, 1);
  EXPECT_EQ(range.mission->EnemyKilled, 1);
}

struct StunCase {
  int gun;
  EnemysNormalType type;
  bool stuns;
};
using Stun = testing::TestWithParam<StunCase>;

TEST_P(Stun, TakesAPlainGunAndAnyZombieButTheHeavy) {
  FiringRange range({.primary = GetParam().gun});
  range.SteadyGun();
  range.Gun().StuntChance = 99;
  const auto zombie = range.Dummy(12, 0, GetParam().type);
  range.AimAt(zombie->BodyShotPlaceHolder);
  range.FireOnce();
  // A miss would also leave the zombie unstunned, so the hit is asserted first.
  ASSERT_LT(zombie->HP, 1000);
  EXPECT_EQ(zombie->AI == EnemyAI::Hited, GetParam().stuns);
}

INSTANTIATE_TEST_SUITE_P(, Stun,
                         testing::Values(StunCase{kPistol, EnemysNormalType::EnemyT1, true},
                                         StunCase{kPistol, EnemysNormalType::EnemyT4, false},
                                         StunCase{kShotgun, EnemysNormalType::EnemyT1, false}));

TEST(Launcher, HurtsEveryoneInItsBlastAfterTwiceTheFlight) {
  FiringRange range({.primary = kLauncher});
  range.SteadyGun();
  range.Gun().BulletSpeed = 10;
  // struck stands in the line of fire, beside is 4 to one side and within the blast, clear is 6 to
  // the other and outside it.
  const auto struck = range.Dummy(20), beside = range.Dummy(20, 4), clear = range.Dummy(20, -6);
  const auto crate = engine::Instantiate(scenes::RewardCrate(), {2, 0.5f, -22});
  crate->Get<Crate>()->gameController = range.mission;
  range.mission->AddShootingDownObjects(crate);
  const float damage = range.Gun().DMG;

  range.AimAt(struck->BodyShotPlaceHolder);
  range.FireOnce();
  // 20 away at speed 10 is 2 s, doubled to 4 s: nothing has been hurt at 3.6 s and the blast is
  // over by 4.2 s.
  RunSeconds(3.6f);
  EXPECT_EQ(struck->HP, 1000);
  RunSeconds(0.6f);
  EXPECT_EQ(struck->HP, 1000 - damage);
  EXPECT_EQ(beside->HP, 1000 - damage);
  EXPECT_EQ(clear->HP, 1000);
  EXPECT_FALSE(crate);
  EXPECT_FALSE(engine::FindObject("Rocket"));
}

TEST(AutoAim, FiresAtItsCrossBeforeItHasHadATarget) {
  FiringRange range({.primary = kCoilGun});
  const engine::Vec2 point = range.mission->autoAimViewFinder->ViewFinderOnPerspCam;
  EXPECT_LT(glm::distance(point, engine::screen::Size() / 2.f), 0.5f);
}

TEST(AutoAim, StaysOnTheNearestHeadUntilItDiesAndCanBeSwitchedOff) {
  FiringRange range({.primary = kCoilGun});
  range.SteadyGun();
  const auto first = range.Dummy(15, 4), far = range.Dummy(25, -5), late = range.Dummy(9, -3);
  RunSeconds(1);
  EXPECT_TRUE(AutoAimViewFinder::locked);
  // No AimAt here: the lock alone must bring the shot onto first.
  range.FireOnce();
  EXPECT_LT(first->HP, 1000);

  first->Kill();
  RunSeconds(2.5f);
  // With first dead, the aim moves to late at 9 and not to far at 25. The two headshots show that
  // both shots went to the head.
  range.FireOnce();
  EXPECT_LT(late->HP, 1000);
  EXPECT_EQ(far->HP, 1000);
  EXPECT_EQ(range.mission->Headshots, 2);

  range.Tap<SwitchAutoAim>();
  range.FireOnce();
  EXPECT_EQ(range.mission->Hits, 2);
}

TEST(BossHead, CountsOnceAndNotWhileHeIsImmune) {
  FiringRange range({}, {.mode = GameModeEnum::KillBoss});
  range.SteadyGun();
  const auto boss = range.mission->BossToKill;
  // The empty rotation and the long times keep the boss in one phase, so that only the test
  // changes Immune. He starts out immune.
  boss->AIRotation = {};
  boss->ImmuneTime = boss->HitTime = 1000;
  RunSeconds(0.4f);
  const auto fireAtHead = [&] {
    RunSeconds(0.4f);
    range.AimAt(boss->HeadShotPlaceHolder);
    range.FireOnce();
  };

  fireAtHead();
  EXPECT_EQ(range.mission->Hits, 1);
  EXPECT_EQ(range.mission->Headshots, 0);
  EXPECT_EQ(boss->HP, boss->MAXHP);

  boss->Immune = false;
  const float damage = range.Gun().DMG;
  fireAtHead();
  EXPECT_EQ(range.mission->Headshots, 1);
  // The boss's head takes 1.25 x the damage, unlike the zombie's 1.5 x.
  EXPECT_FLOAT_EQ(boss->HP, boss->MAXHP - 1.25f * damage);
}

TEST(BossHead, TakesALaunchersShellByThePhaseInWhichItLands) {
  FiringRange range({.primary = kLauncher}, {.mode = GameModeEnum::KillBoss});
  range.SteadyGun();
  range.Gun().BulletSpeed = 10;
  const auto boss = range.mission->BossToKill;
  boss->AIRotation = {};
  boss->ImmuneTime = boss->HitTime = 1000;
  RunSeconds(0.4f);
  // The flag is switched while the shell is in flight, so firing and landing fall in different
  // phases. Only the landing counts: fired while immune and landing while vulnerable gives one
  // headshot and 5 silver.
  for (const auto& [firedImmune, landsImmune] : {std::pair(false, true), {true, false}}) {
    SCOPED_TRACE(firedImmune ? "fired while immune" : "fired while vulnerable");
    const int headshots = range.mission->Headshots;
    const int silver = Global::SoftBalance();
    const float hp = boss->HP;
    boss->Immune = firedImmune;
    RunSeconds(0.4f);
    range.AimAt(boss->HeadShotPlaceHolder);
    range.FireOnce();
    boss->Immune = landsImmune;
    RunSeconds(8);
    const int counted = landsImmune ? 0 : 1;
    EXPECT_EQ(range.mission->Headshots - headshots, counted);
    EXPECT_EQ(Global::SoftBalance() - silver, 5 * counted);
    EXPECT_EQ(boss->HP < hp, !landsImmune);
  }
}

TEST(GunValues, ComeFromTheLevelThatWasBought) {
  GunData::SetGunUpgradeLv(kPistol, 4);
  FiringRange range;
  EXPECT_EQ(range.Gun().DMG, GunData::GetGunDMG(kPistol, 4));
  // Guards against a table in which level 4 is worth no more than level 0.
  EXPECT_GT(range.Gun().DMG, GunData::GetGunDMG(kPistol, 0));
}

TEST(GunValues, TakeTheBoostsThatTheMissionUsesUp) {
  using enum BoostEnum;
  Global::SetBoostAmount(POWER_UP, 3);
  FiringRange range({.boosts = {POWER_UP, FIRE_RATE_UP, DOUBLE_FATAL}});
  EXPECT_EQ(Global::GetBoostAmount(POWER_UP), 2);
  EXPECT_FLOAT_EQ(range.Gun().DMG, 1.5f * float(GunData::GetGunDMG(kPistol, 0)));
  EXPECT_EQ(range.Gun().Fatal, 2 * GunData::GetGunFATAL(kPistol, 0));

  range.HoldFire(3);
  EXPECT_NEAR(range.mission->Shots, 3 * 1.3 * GunData::GetGunFRATE(kPistol, 0), 1);
}

TEST(GunValues, TheMercenarysBonusReachesBothGuns) {
  FiringRange range({.primary = kPistol, .secondary = kSubmachineGun, .mercenary = 4});
  const auto mercenary = range.mission->MercenaryHired;
  // With the mercenary disabled, the health lost is down to the player's shot alone.
  mercenary->SetEnabled(false);
  ASSERT_GT(mercenary->SkillPower, 0);
  const auto zombie = range.Dummy();
  for (const int gun : {kPistol, kSubmachineGun}) {
    zombie->HP = 1000;
    range.SteadyGun();
    range.AimAt(zombie->BodyShotPlaceHolder);
    range.FireOnce();
    EXPECT_NEAR(1000 - zombie->HP, GunData::GetGunDMG(gun, 0) * (1 + mercenary->SkillPower / 100.),
                0.001);
    // Brings up the other gun for the next pass, which is why the gun is steadied again inside the
    // loop.
    range.player->GunSwipe();
  }
}

using EveryGun = testing::TestWithParam<int>;

TEST_P(EveryGun, FiresAtItsRateAndReloads) {
  const int id = GetParam();
  FiringRange range({.primary = id});
  range.HoldFire(1);
  // A shot waits for a frame, which slows the fastest guns a little.
  EXPECT_NEAR(range.mission->Shots, GunData::GetGunFRATE(id, 0), 1);
  range.Gun().ForceReload();
  RunSeconds(2.3f);
  EXPECT_EQ(range.Gun().Ammo, GunData::GetGunCS(id));
}

// Range leaves out its end, hence the + 1 for the last gun. Numbers begin at 1, as 0 stands for no
// gun.
INSTANTIATE_TEST_SUITE_P(, EveryGun, testing::Range(1, GunData::GetGunCount() + 1));

}  // namespace
}  // namespace game
