#include <gmock/gmock.h>

#include "enemies/mercenary/mercenary_ai_controller.h"
#include "foundation/tables/mercenary_data.h"
#include "tests/enemies/field.h"

namespace {

using namespace game;
using namespace support;

constexpr int kPrivate = 1;
constexpr int kMedic = 2;

Battle BattleWith(int mercenary) {
  MercenaryData::MercenaryHire(mercenary);
  return Battle();
}

TEST(Mercenary, FiresAClipAtTheNearestZombieAndThenReloads) {
  const Battle battle = BattleWith(kPrivate);
  const auto mercenary = battle.mission->MercenaryHired;
  const auto far = SpawnZombie(battle, {.ai = EnemyAI::Stop});
  const auto near = SpawnZombie(battle, {.ai = EnemyAI::Stop, .at = {0, 0, -20}});
  near->HP = 1000;
  near->ARMOR = mercenary->HEADSHOT = 0;
  mercenary->FRATE = mercenary->PROFICIENCY = 4;
  const auto nextShot = [&] { return SecondsUntil([&, hp = near->HP] { return near->HP < hp; }); };

  EXPECT_NEAR(nextShot(), 2.25f + 0.375f, 0.12f);
  for (int shot = 0; shot < mercenary->CS; ++shot) EXPECT_NEAR(nextShot(), 0.375f, 0.02f);
  EXPECT_EQ(near->HP, 1000 - mercenary->DAMAGE * (mercenary->CS + 1));
  EXPECT_NEAR(nextShot(), 2 * 0.375f + mercenary->RELOADTIME, 0.06f);
  EXPECT_EQ(far->HP, far->MAXHP);
}

TEST(Mercenary, IsHurtDiesAndIsBroughtBackWithAMedkit) {
  const Battle battle = BattleWith(kPrivate);
  const auto mercenary = battle.mission->MercenaryHired;
  const auto hunter = SpawnZombie(battle, {.at = {1, 0, -8}, .quarry = Target::MERCENARY});
  hunter->HP = 1000;
  hunter->DMG = mercenary->MAXHP * 0.6f;

  ASSERT_TRUE(RunUntil([&] { return battle.mission->HealMercenaryButton->IsActive(); }, 20));
  ASSERT_TRUE(RunUntil([&] { return mercenary->mercenaryAIEnum == MercenaryAIEnum::DEAD; }));
  EXPECT_EQ(battle.player->HP, 100);
  EXPECT_LT(SecondsUntilHurt(battle), 5) << "his killer turns on the player";

  const int medkits = Global::Medkit();
  Tap(battle.PointOf(battle.mission->HealMercenaryButton));
  RunFrames();
  EXPECT_EQ(mercenary->HP, mercenary->MAXHP);
  EXPECT_EQ(Global::Medkit(), medkits - 1);
  EXPECT_TRUE(mercenary->HPBarBG->IsActive());
  EXPECT_TRUE(RunUntil([&, hp = hunter->HP] { return hunter->HP < hp; }, 5));
}

TEST(Mercenary, MedicLiftsNoDeadPlayer) {
  const Battle battle = BattleWith(kMedic);
  battle.player->Hit(500);
  RunSeconds(5);
  EXPECT_EQ(battle.player->HP, 0);
}

TEST(Mercenary, MedicStopsWithTheFight) {
  Battle battle = BattleWith(kMedic);
  battle.player->HP = 50;
  battle.Win();
  RunSeconds(5);
  EXPECT_NEAR(battle.player->HP, 50, 0.02f);
}

}  // namespace
