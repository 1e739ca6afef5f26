/*
 * Zombies are hurt in the different ways the game offers, and the tests check the health lost,
 * what a death pays and when the dead zombie leaves the registry. The hit methods have one form
 * that takes the place of the wound and one that takes only the damage. Several cases strike a
 * zombie that is already dying or a fight that is already won, because neither may pay again. The
 * last tests cover the exploding type and cast rays from the player's eye at moving colliders.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "tests/enemies/field.h"

namespace {

using namespace game;
using namespace support;
using engine::Vec3;

const Vec3 kWound{0, 1, -30};

TEST(ZombieDamage, ArmourTakesItsShareOfBodyHitsOnly) {
  Battle battle;
  const auto zombie = SpawnZombie(battle, {.color = EnemyColorEnum::Green});
  // Health and maximum are set together so that the health bar reads as a share of 100.
  zombie->HP = zombie->MAXHP = 100;
  zombie->ARMOR = 30;

  zombie->Hit(kWound, 10);
  // Armour of 30 takes 30% off a body hit, so 10 becomes 7. The head shot of 15 that follows
  // counts in full, and so does the body hit once the bullets pierce armour.
  EXPECT_FLOAT_EQ(zombie->HP, 93);
  zombie->HeadShot(kWound, 15);
  EXPECT_FLOAT_EQ(zombie->HP, 78);
  battle.player->ARMOR_PIERCING_BULLET = true;
  zombie->Hit(10);
  EXPECT_FLOAT_EQ(zombie->HP, 68);

  RunFrames(10);
  EXPECT_EQ(zombie->renderer->material.tint, (engine::Color{0.15f, 1, 0})) << "after the flash";
  // With 68 of 100 health left, the bar is at 68% of a full width of 0.01.
  EXPECT_FLOAT_EQ(zombie->HPBar->LocalScale().x, 0.0068f);
}

TEST(ZombieDamage, DelayedHeadShotsAllLandAsTheLatest) {
  Battle battle;
  const auto zombie = SpawnZombie(battle);
  zombie->HP = 100;
  zombie->HeadShot(kWound, 5, 0.5f);
  zombie->HeadShot(kWound, 20, 1);
  RunSeconds(1.1f);
  // Both delayed shots land with the damage of the later call: 100 - 20 - 20 = 60. If each kept
  // its own damage, 75 would be left.
  EXPECT_EQ(zombie->HP, 60);
}

// One way to kill a zombie. The function pointer allows only lambdas without captures, so each
// works on the zombie passed to it.
struct Killing {
  const char* name;
  void (*kill)(EnemyController&);
  /// Head shots pay their experience straight to the player.
  bool head = false;
};
const Killing kKillings[] = {
    {"Body", [](EnemyController& zombie) { zombie.Hit(kWound, 999); }},
    {"Blast", [](EnemyController& zombie) { zombie.Hit(999); }},
    {"Head", [](EnemyController& zombie) { zombie.HeadShot(kWound, zombie.HP); }, true},
    {"MercenaryHead", [](EnemyController& zombie) { zombie.HeadShot(999); }, true},
    {"Fatal", [](EnemyController& zombie) { zombie.Fatal(kWound); }},
    {"Grenade", [](EnemyController& zombie) { zombie.InstaKill(); }},
};

class ZombieDeath : public testing::TestWithParam<Killing> {};

TEST_P(ZombieDeath, IsPaidOnceAndFreesItsPlaceWhenTheBodyIsGone) {
  Battle battle;
  const auto zombie = SpawnZombie(battle);
  const int cash = zombie->CashForKill;
  const int exp = zombie->EXP;

  GetParam().kill(*zombie);
  // Some ways of killing act only after a moment, so the death is awaited for a short while before
  // anything else is checked.
  ASSERT_TRUE(RunUntil([&] { return zombie->IsDying(); }, 0.45f));
  // All the ways are tried on the dying zombie, including the one that killed it. None may count
  // another kill or pay again.
  for (const Killing& again : kKillings) again.kill(*zombie);
  RunSeconds(2.96f);
  EXPECT_LT(zombie->renderer->material.dissolvePower, 0.2f);
  // The body has almost dissolved but still holds its place on the map. The place is freed only
  // when the body goes, within the next 0.2 seconds.
  EXPECT_EQ(battle.mission->wavemanager->EnemyOnMap(), 1);
  RunSeconds(0.2f);

  EXPECT_FALSE(zombie);
  EXPECT_EQ(battle.mission->wavemanager->EnemyOnMap(), 0);
  EXPECT_EQ(battle.mission->EnemyKilled, 1);
  EXPECT_EQ(Silver(), cash);
  // The experience goes to exactly one of two accounts: the mission's tally for most kills, the
  // player's own total at once for head shots.
  EXPECT_EQ(battle.mission->Exp, GetParam().head ? 0 : exp);
  EXPECT_EQ(Global::Exp(), GetParam().head ? exp : 0);
}

INSTANTIATE_TEST_SUITE_P(, ZombieDeath, testing::ValuesIn(kKillings),
                         [](const auto& row) { return row.param.name; });

TEST(ZombieDamage, NoKillIsPaidAfterTheFightHasStopped) {
  Battle battle({.mode = GameModeEnum::SurviveMode});
  const auto dead = SpawnZombie(battle);
  const auto alive = SpawnZombie(battle);
  dead->HeadShot(kWound, 999);
  // Both shots are still pending when the fight is won. One would strike a zombie that is already
  // dead, the other a live one, and neither may raise the count above the first kill.
  for (const auto& zombie : {dead, alive}) zombie->HeadShot(kWound, 999, 0.5f);
  battle.Win();
  RunSeconds(1);
  EXPECT_EQ(battle.mission->EnemyKilled, 1);
}

TEST(Kamikaze, StrikesOnceAndHurtsItsNeighboursUnpaid) {
  Battle battle;
  // The two neighbours stand one unit apart, on either side of the edge of the blast.
  const auto near = SpawnZombie(battle, {.ai = EnemyAI::Stop, .at = {0, 0, -7.5f}});
  const auto far = SpawnZombie(battle, {.ai = EnemyAI::Stop, .at = {0, 0, -8.5f}});
  near->HP = 100;
  near->ARMOR = 50;
  const auto kamikaze = SpawnZombie(battle, {.type = kKamikaze, .at = {0, 0, -6}});
  const float damage = kamikaze->DMG;

  ASSERT_TRUE(RunUntil([&] { return !kamikaze; }, 20));
  EXPECT_EQ(battle.player->HP, 100 - damage);
  // Armour of 50 halves the blast for the neighbour, while the player takes it in full, and once
  // only.
  EXPECT_EQ(near->HP, 100 - damage / 2);
  EXPECT_EQ(far->HP, far->MAXHP);
  // A kamikaze that blows itself up on the player is no kill, yet it must still leave the map's
  // count.
  EXPECT_EQ(battle.mission->EnemyKilled, 0);
  EXPECT_EQ(battle.mission->wavemanager->EnemyOnMap(), 2);
}

TEST(Kamikaze, BlowsUpWhenShotInTheBodyButNotInTheHead) {
  Battle battle;
  const auto neighbour = SpawnZombie(battle);
  // With one point of health, the neighbour dies of any blast that reaches it, so IsDying tells
  // whether there was one.
  neighbour->HP = 1;
  SpawnZombie(battle, {.type = kKamikaze})->HeadShot(kWound, 999);
  RunFrames(5);
  EXPECT_FALSE(neighbour->IsDying());

  SpawnZombie(battle, {.type = kKamikaze})->Hit(kWound, 999);
  RunFrames(5);
  EXPECT_TRUE(neighbour->IsDying());
  // The three are both kamikazes and the neighbour: a blast set off by a shot does earn its
  // victims, unlike one at the end of a kamikaze's own walk.
  EXPECT_EQ(battle.mission->EnemyKilled, 3);
}

class HitColliders : public testing::TestWithParam<int> {};

TEST_P(HitColliders, FollowHeadAndBodyAllTheWayIn) {
  Battle battle;
  const auto zombie =
      SpawnZombie(battle, {.type = EnemysNormalType(GetParam()), .at = {1, 0, -20}});
  const Vec3 eye = battle.player->PlayerCamera->Owner()->Position();
  // Gives the tag of the first thing on the line from the eye to the point, or an empty string if
  // the ray misses or meets something that is not part of this zombie.
  const auto partAt = [&](engine::Ref<engine::GameObject> point) {
    const auto hit = engine::Raycast({eye, point->Position() - eye});
    return hit && hit->object->Root() == zombie->Owner() ? hit->object->tag : "";
  };

  RunSeconds(0.5f);
  int frames = 0;
  int clearHeads = 0;
  // A sample is taken every third frame until the zombie stops walking, so the colliders are
  // checked over the whole approach.
  for (; zombie->AI == EnemyAI::Walk; ++frames, RunFrames(3)) {
    ASSERT_NE(partAt(zombie->BodyShotPlaceHolder), "");
    clearHeads += partAt(zombie->HeadShotPlaceHolder) == "Head";
  }
  // The head may be hidden in under a tenth of the samples: of 50, at least 46 must be clear. If
  // no sample was taken, 0 > 0 fails as well.
  EXPECT_GT(clearHeads, frames * 9 / 10);
}

// The end of the range is left out, so the types run from 0 to 8.
INSTANTIATE_TEST_SUITE_P(, HitColliders, testing::Range(0, 9));

}  // namespace
