/*
 * Each test hires one mercenary by number, builds a battle around him, and checks in game time
 * what he does to the zombies, the player's health or the silver. The hire is stored before the
 * battle exists, and the tests then reach him or his effects through the battle's mission and
 * player. Zombies are spawned with their health, armour or damage overwritten, so that the
 * expected figures follow from a few known numbers.
 */
#include <gmock/gmock.h>

#include "enemies/mercenary/mercenary_ai_controller.h"
#include "engine/render/camera.h"
#include "foundation/tables/enemys_data.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mercenary_data.h"
#include "mission/guns/gun_controller.h"
#include "tests/enemies/field.h"

namespace {

using namespace game;
using namespace support;

constexpr int kPrivate = 1;
constexpr int kMedic = 2;
constexpr int kOccultist = 3;
constexpr int kHunter = 4;
constexpr int kVeteran = 5;

// The hire and its upgrade level are stored first because the mission is set up inside Battle(). A
// hire stored after that would come too late for the mission that the caller gets.
Battle BattleWith(int mercenary, int upgrades = 0) {
  MercenaryData::MercenaryHire(mercenary);
  MercenaryData::SetMercenaryUpgradeLv(mercenary, upgrades);
  return Battle();
}

TEST(Mercenary, FiresAClipAtTheNearestZombieAndThenReloads) {
  const Battle battle = BattleWith(kPrivate);
  const auto mercenary = battle.mission->MercenaryHired;
  // The farther zombie, at the default z of -30, is spawned first, so choosing by order of arrival
  // instead of by distance would pick the wrong target.
  const auto far = SpawnZombie(battle, {.ai = EnemyAI::Stop});
  const auto near = SpawnZombie(battle, {.ai = EnemyAI::Stop, .at = {0, 0, -20}});
  near->HP = 1000;
  near->ARMOR = 0;
  // With no head shots and no armour on the target, each shot takes exactly DAMAGE, which the
  // health sum further down relies on.
  mercenary->HeadShotProb = 0;
  mercenary->FRATE = mercenary->PROFICIENCY = 4;
  // The health is captured anew at each call, so a call measures the time from now to the next
  // shot that lands.
  const auto nextShot = [&] { return SecondsUntil([&, hp = near->HP] { return near->HP < hp; }); };

  EXPECT_NEAR(nextShot(), 2.25f + 0.375f, 0.12f);
  // The first shot was timed above, so CS more make CS + 1 in all before the reload.
  for (int shot = 0; shot < mercenary->CS; ++shot) EXPECT_NEAR(nextShot(), 0.375f, 0.02f);
  EXPECT_EQ(near->HP, 1000 - mercenary->DAMAGE * (mercenary->CS + 1));
  // The pause after the clip is two shot intervals plus the reload time, which sets it apart from
  // the plain 0.375 between shots.
  EXPECT_NEAR(nextShot(), 2 * 0.375f + mercenary->RELOADTIME, 0.06f);
  EXPECT_EQ(far->HP, far->MAXHP);
}

TEST(Mercenary, IsHurtDiesAndIsBroughtBackWithAMedkit) {
  const Battle battle = BattleWith(kPrivate);
  const auto mercenary = battle.mission->MercenaryHired;
  const auto hunter = SpawnZombie(battle, {.quarry = Target::MERCENARY});
  hunter->HP = 1000;
  // One blow takes 60% of his health and leaves 40%, enough to bring up the heal button. The
  // second, 120% in total, kills him.
  hunter->DMG = mercenary->MAXHP * 0.6f;

  ASSERT_TRUE(RunUntil([&] { return battle.mission->HealMercenaryButton->IsActive(); }, 30));
  ASSERT_TRUE(RunUntil([&] { return mercenary->mercenaryAIEnum == MercenaryAIEnum::DEAD; }));
  EXPECT_EQ(battle.player->HP, 100);
  // SecondsUntilHurt returns about 60 when nothing happens, so a killer that stays idle fails the
  // bound.
  EXPECT_LT(SecondsUntilHurt(battle), 8) << "his killer turns on the player";

  const int medkits = Global::Medkit();
  Tap(battle.PointOf(battle.mission->HealMercenaryButton));
  RunFrames();
  EXPECT_EQ(mercenary->HP, mercenary->MAXHP);
  EXPECT_EQ(Global::Medkit(), medkits - 1);
  EXPECT_TRUE(mercenary->HPBarBG->IsActive());
  EXPECT_TRUE(RunUntil([&, hp = hunter->HP] { return hunter->HP < hp; }));
}

TEST(MercenarySkill, MedicHealsByTheMinuteUpToFullHealth) {
  const Battle battle = BattleWith(kMedic, 2);
  // Two upgrades give 10 health in 20 seconds, or 30 a minute. The next 25 seconds would add 12.5
  // and reach 102.5, so the exact 100 shows the cap.
  battle.player->HP = 80;
  RunSeconds(20);
  EXPECT_NEAR(battle.player->HP, 90, 0.05f);
  RunSeconds(25);
  EXPECT_EQ(battle.player->HP, 100);
}

TEST(MercenarySkill, OccultistTakesMoreOffEachBlowWithEachUpgrade) {
  // Of a blow of 10, the player takes 8 with no upgrades and 5 with five. Each case builds its own
  // battle, so the player starts from 100 both times.
  for (const auto& [upgrades, damageTaken] : {std::pair{0, 8.f}, {5, 5.f}}) {
    const Battle battle = BattleWith(kOccultist, upgrades);
    const auto thrower = SpawnZombie(battle, {.ai = EnemyAI::Throw});
    thrower->HP = 10000;
    thrower->DMG = 10;
    SecondsUntilHurt(battle);
    EXPECT_FLOAT_EQ(battle.player->HP, 100 - damageTaken);
  }
}

TEST(MercenarySkill, HunterStrengthensTheFirstShotOfThePrimaryGun) {
  const Battle battle = BattleWith(kHunter, 5);
  const auto zombie = SpawnZombie(battle, {.ai = EnemyAI::Stop, .at = {0, 0, -6}});
  zombie->HP = 1000;
  zombie->ARMOR = 0;
  const auto gun = battle.player->PrimaryGun;
  gun->Fatal = -1;
  RunSeconds(0.6f);
  battle.player->PlayerCamera->Owner()->LookAt(zombie->BodyShotPlaceHolder->Position());

  Tap(battle.PointOf(battle.player->ShootSpritePosition));
  // Five upgrades multiply the gun's table damage by 1.5, and with the zombie's armour at zero
  // nothing else reduces it.
  EXPECT_FLOAT_EQ(zombie->HP, 1000 - 1.5f * GunData::GetGunDMG(gun->ID, 0));
}

TEST(MercenarySkill, VeteranGetsMoreSilverForAKill) {
  const Battle battle = BattleWith(kVeteran, 1);
  const auto zombie = SpawnZombie(battle);
  const int usual = EnemysData::GetEnemySilverForKill(zombie->enemysNormalType, zombie->EnemyColor);
  ASSERT_TRUE(RunUntil([&] { return battle.mission->EnemyKilled == 1; }));
  // One upgrade adds half, rounded down by the integer division: a usual 5 would pay 7. The sum
  // also counts on the silver starting at zero.
  EXPECT_EQ(Silver(), usual + usual / 2);
}

TEST(Mercenary, MedicLiftsNoDeadPlayer) {
  const Battle battle = BattleWith(kMedic);
  battle.player->Hit(500);
  RunSeconds(5);
  // The blow of 500 against 100 health must leave exactly zero, neither a negative number nor a
  // little health given back by the medic.
  EXPECT_EQ(battle.player->HP, 0);
}

TEST(Mercenary, MedicStopsWithTheFight) {
  Battle battle = BattleWith(kMedic);
  battle.player->HP = 50;
  battle.Win();
  RunSeconds(5);
  // The small tolerance leaves room for healing in the moments before the win takes hold, but not
  // for five more seconds of it.
  EXPECT_NEAR(battle.player->HP, 50, 0.02f);
}

}  // namespace
