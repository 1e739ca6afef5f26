/*
 * Plays a boss battle and checks when the boss can be hurt, how his moves follow one another, and
 * what his death brings. The fixture starts the battle and takes the boss from its mission. The
 * tests set his rotation or wound him, let time run, and then read his state and the mission's
 * counters.
 */
#include <gmock/gmock.h>

#include "enemies/boss/boss_controller.h"
#include "enemies/props/throw_object.h"
#include "engine/render/model_renderer.h"
#include "tests/enemies/field.h"

namespace {

using namespace game;
using namespace support;
using engine::Vec3;

const Vec3 kWound{0, 2, -17};

class Boss : public testing::Test {
 protected:
  Vec3 Position() const { return boss->Owner()->Position(); }
  void FinishMove() {
    // The index is copied as the wait begins, so the wait ends at the next change.
    ASSERT_TRUE(RunUntil([&, move = boss->RotationIndex] { return boss->RotationIndex != move; }));
  }

  // Members are initialised in the order of declaration, so the battle has to come before the boss
  // that is taken from it.
  Battle battle{{.mode = GameModeEnum::KillBoss}};
  engine::Ref<BossController> boss = battle.mission->BossToKill;
};

TEST_F(Boss, ShrugsOffTheGunExceptWhileHeIsRed) {
  boss->Hit(kWound, 10);
  boss->HeadShot(kWound, 10);
  EXPECT_EQ(boss->HP, boss->MAXHP);
  EXPECT_EQ(boss->renderer->material.tint, engine::kWhite);

  // Fired while he is immune, this shot lands half a second after he turns red. Its 7 and the
  // later hit's 10 make up the 17 lost.
  boss->HeadShot(kWound, 7, float(boss->ImmuneTime) + 0.5f);
  EXPECT_NEAR(SecondsUntil([&] { return !boss->Immune; }), boss->ImmuneTime, 0.1f);
  RunFrames();
  EXPECT_EQ(boss->renderer->material.tint, (engine::Color{1, 0, 0}));
  boss->Hit(kWound, 10);
  EXPECT_NEAR(SecondsUntil([&] { return boss->Immune; }), boss->HitTime, 0.1f);
  EXPECT_EQ(boss->HP, boss->MAXHP - 17) << "a delayed shot is judged when it lands";
}

TEST_F(Boss, WorksThroughHisRotationAndStartsOver) {
  using enum BossAI;
  boss->AIRotation = {MoveLeft, MoveRight, MoveToPlayer, Atack, MoveFromPlayer, Throw};
  const float damage = float(boss->DMG);

  FinishMove();
  EXPECT_NEAR(Position().x, -3, 0.5f);
  FinishMove();
  EXPECT_NEAR(Position().x, 0, 0.2f);
  FinishMove();
  EXPECT_NEAR(Position().z, -4, 0.7f);
  // The index moves past Atack during this wait, so the next FinishMove already ends
  // MoveFromPlayer. That is why six moves need only five calls.
  EXPECT_NEAR(SecondsUntilHurt(battle), 1.26f, 0.06f);
  FinishMove();
  EXPECT_NEAR(Position().z, -17, 0.7f);
  EXPECT_LT(Position().y, 0.2f);
  FinishMove();
  // The blow and the throw each cost the player the boss's damage once.
  EXPECT_EQ(battle.player->HP, 100 - 2 * damage);
  EXPECT_EQ(boss->RotationIndex, 0u);
}

TEST_F(Boss, WithNoMovesStandsStill) {
  boss->AIRotation.clear();
  const Vec3 start = Position();
  RunSeconds(6);
  EXPECT_EQ(Position(), start);
  EXPECT_FALSE(boss->Immune);
}

TEST_F(Boss, DiesOnceAndThrowsNothingAsHeFalls) {
  boss->AIRotation = {BossAI::Throw};
  // Waiting for the lock makes the fatal shot fall in the middle of a throw, which then must not
  // release anything.
  ASSERT_TRUE(RunUntil([&] { return boss->ThrowIsLocked; }));
  boss->Shot(boss->HP);
  // He is already dying, so neither this nor Kill may add to the kills, the experience or the
  // silver.
  boss->HeadShot(10);
  boss->Kill();
  EXPECT_EQ(battle.mission->EnemyKilled, 1);
  EXPECT_EQ(battle.mission->Exp, boss->EXP);
  EXPECT_EQ(Silver(), boss->CashForKill);

  RunSeconds(2);
  EXPECT_FALSE(engine::Find<ThrowObject>());
  EXPECT_TRUE(battle.mission->HasStopped());
  RunSeconds(1.1f);
  EXPECT_FALSE(boss);
}

TEST_F(Boss, ExplodesWithoutPay) {
  // The zombie stands 3 to the side of the boss's place, near enough for the blast to hurt it.
  const auto zombie = SpawnZombie(battle, {.ai = EnemyAI::Stop, .at = {3, 0, -17}});
  boss->StartRoutine(&BossController::Explode);
  RunSeconds(4.1f);
  EXPECT_LT(zombie->HP, zombie->MAXHP);
  EXPECT_FALSE(boss);
  EXPECT_EQ(Silver(), 0);
}

}  // namespace
