/*
 * Single zombies are spawned with a chosen way of moving and followed through walking, weaving,
 * hopping, throwing, stuns, retreat and death. Most checks compare game seconds or positions with
 * figures worked out from the spawn point, so moving a spawn point changes the expected numbers.
 * The stand-alone tests run the simpler prototypes on a bare object without an enemy controller.
 * The last test measures the health bar in screen pixels, near and far.
 */
#include <gmock/gmock.h>

#include "enemies/props/throw_object.h"
#include "enemies/props/throw_prototype.h"
#include "enemies/zombies/jumper_prototype.h"
#include "enemies/zombies/zombie_animator.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "foundation/tables/enemys_data.h"
#include "foundation/tables/mission_data.h"
#include "scenes/templates/props.h"
#include "scenes/templates/zombies.h"
#include "tests/enemies/field.h"

namespace {

using namespace game;
using namespace support;
using engine::Vec3;

// The slack allowed in the tighter timing checks, since time advances in whole frames.
constexpr float kTick = 0.06f;

float DistanceToPlayer(const Battle& battle, const engine::Component& thing) {
  return glm::distance(battle.player->Owner()->Position(), thing.Owner()->Position());
}

TEST(Zombie, TakesItsStatsFromTypeColourMissionAndBoosts) {
  constexpr int kRow = 40;
  constexpr auto kType = EnemysNormalType::EnemyT3;
  constexpr auto kColor = EnemyColorEnum::Violet;
  Battle battle({.row = kRow});
  const auto plain = SpawnZombie(battle, {.type = kType, .color = kColor});
  // The boosts are switched on between the two spawns. They count when a zombie is set up, so the
  // first keeps plain pay and the second gets double.
  battle.player->DOUBLE_CASH = battle.player->DOUBLE_EXPERIENCE = true;
  const auto weaver = SpawnZombie(battle, {.type = kType, .color = kColor, .ai = EnemyAI::WalkZ});

  // Without a bonus above zero, the health check below would pass even if the mission were
  // ignored.
  ASSERT_GT(MissionData::GetMissionHPBonus(kRow), 0);
  EXPECT_EQ(plain->HP,
            EnemysData::GetEnemyHP(kType, kColor) + MissionData::GetMissionHPBonus(kRow));
  EXPECT_EQ(plain->renderer->material.tint, (engine::Color{1, 0, 1}));
  EXPECT_EQ(weaver->CashForKill, 2 * plain->CashForKill);
  EXPECT_EQ(weaver->EXP, 2 * plain->EXP);
  // A weaving zombie is given two thirds of the walking speed.
  EXPECT_NEAR(weaver->SPEED * 1.5f, plain->SPEED, 0.01f);
}

TEST(Zombie, WalksUpAndStrikesInRhythm) {
  Battle battle;
  const auto zombie = SpawnZombie(battle);
  // It starts 30 units away and stops at 3, so it walks 27 of the 30 units that TIMETOTARGET
  // covers.
  EXPECT_NEAR(SecondsUntil([&] { return zombie->AI == EnemyAI::Atack; }),
              zombie->TIMETOTARGET * 27 / 30, 0.1f);
  EXPECT_NEAR(DistanceToPlayer(battle, *zombie), 3, 0.1f);

  // Only the first blow takes the extra 1.26 seconds. From then on the blows are ATACKDELAY apart.
  EXPECT_NEAR(SecondsUntilHurt(battle), zombie->ATACKDELAY + 1.26f, kTick);
  EXPECT_NEAR(SecondsUntilHurt(battle), zombie->ATACKDELAY, kTick);
  EXPECT_EQ(battle.player->HP, 100 - 2 * zombie->DMG);

  // An animation clock near zero means that a swing has just begun, so the kill falls before its
  // blow can land.
  ASSERT_TRUE(RunUntil([&] { return zombie->anim->Time() < 0.1f; }));
  zombie->Kill();
  RunSeconds(2);
  EXPECT_EQ(battle.player->HP, 100 - 2 * zombie->DMG) << "a swing cut short by death misses";
}

TEST(Zombie, WeavesAcrossTheTrackAndStillArrives) {
  Battle battle;
  const auto zombie = SpawnZombie(battle, {.ai = EnemyAI::WalkZ, .at = {7, 0, -34}});
  float leftmost = 0;
  const auto arrived = [&] {
    // The condition also records the path as it is polled. The zombie starts at x = 7, so leftmost
    // turns negative only if it crosses the middle.
    leftmost = std::min(leftmost, zombie->Owner()->Position().x);
    return zombie->AI == EnemyAI::Atack;
  };
  ASSERT_TRUE(RunUntil(arrived, 40));
  EXPECT_NEAR(leftmost, -4, 0.3f);
}

TEST(Zombie, HopsTheWholeWayAndAttacksAfterTheLastHop) {
  Battle battle;
  const auto zombie = SpawnZombie(battle, {.ai = EnemyAI::Jump, .at = {0, 0, -33}});
  const float floor = zombie->Owner()->Position().y;
  // By now the zombie is 1.25 seconds into its movement and at the top of the hop, two units up,
  // with its shadow switched off.
  RunSeconds(5 + 1.1f + 1.25f);
  EXPECT_NEAR(zombie->Owner()->Position().y, floor + 2, 0.05f);
  EXPECT_FALSE(zombie->Shadow->IsActive());
  RunSeconds(2);
  // Three hops, the default of SpawnZombie, cover the way from -33 to the attack distance at -3,
  // which is 10 units each. The first therefore lands at -23.
  EXPECT_NEAR(zombie->Owner()->Position().z, -23, 0.2f);

  ASSERT_TRUE(RunUntil([&] { return zombie->AI == EnemyAI::Atack; }, 22));
  EXPECT_NEAR(zombie->Owner()->Position().z, -3, 0.3f);
}

TEST(Zombie, KilledInMidAirDropsWhereItIs) {
  Battle battle;
  const auto zombie = SpawnZombie(battle, {.ai = EnemyAI::Jump});
  ASSERT_TRUE(RunUntil([&] { return zombie->Owner()->Position().y > 1; }));
  const float z = zombie->Owner()->Position().z;
  zombie->Kill();
  RunSeconds(0.6f);
  // The exact comparison shows that the hop stops carrying the body forward at the moment of
  // death; only its height changes.
  EXPECT_EQ(zombie->Owner()->Position().z, z);
  EXPECT_LT(zombie->Owner()->Position().y, 0.1f);
  EXPECT_EQ(zombie->anim->speed, 1);
}

TEST(Zombie, ThrowsEveryFiveSecondsWhatCanBeShotDown) {
  Battle battle;
  const auto zombie = SpawnZombie(battle, {.ai = EnemyAI::Throw});
  // The first hit comes after 5 seconds of waiting, 1.15 until the release and 2.5 of flight, or
  // 8.65 in all.
  EXPECT_NEAR(SecondsUntilHurt(battle), 5 + 1.15f + 2.5f, 0.1f);
  EXPECT_EQ(battle.player->HP, 100 - zombie->DMG);

  // Throws start every 5 seconds, so the second starts at 10 and would land at 13.65. The clock
  // now stands at 8.65 + 3.5 = 12.15, with that missile in the air 1.5 seconds from landing. Once
  // it is shot down, the next hit is the third throw, 5 seconds later still.
  RunSeconds(3.5f);
  const auto projectile = engine::Find<ThrowObject>();
  EXPECT_THAT(battle.mission->ShootingDownObjects, testing::Contains(projectile->Owner()));
  projectile->Shot(1);
  EXPECT_NEAR(SecondsUntilHurt(battle), 1.5f + 5, 0.1f) << "only the throw after it lands";
}

TEST(Zombie, ThrowsNothingOnceTheFightIsOver) {
  Battle battle;
  const auto zombie = SpawnZombie(battle, {.ai = EnemyAI::Throw});
  // The win has to fall after a throw has begun but before anything leaves the hand. The two
  // seconds that follow are longer than the 1.15 until release.
  ASSERT_TRUE(RunUntil([&] { return zombie->ThrowIsLocked; }));
  battle.Win();
  RunSeconds(2);
  EXPECT_FALSE(engine::Find<ThrowObject>());
}

TEST(Zombie, StunsAddUpAndThenItWalksOn) {
  Battle battle;
  const auto zombie = SpawnZombie(battle, {.ai = EnemyAI::WalkZ});
  const Vec3 place = zombie->Owner()->Position();
  zombie->StartStun();
  zombie->StartStun();
  // One stun lasts a second, and the second must extend the first: if it only restarted it, the
  // zombie would be weaving again after 1 second instead of 2.
  EXPECT_NEAR(SecondsUntil([&] { return zombie->AI == EnemyAI::WalkZ; }), 2, kTick);
  EXPECT_EQ(zombie->Owner()->Position().z, place.z);
}

TEST(Zombie, RetreatHoldsItForFiveSecondsButRaisesNoDead) {
  Battle battle;
  const auto survivor = SpawnZombie(battle);
  const auto casualty = SpawnZombie(battle);
  survivor->Retreat();
  casualty->Retreat();
  // The casualty dies while its retreat is still running. At 5.1 seconds the retreat has ended for
  // both, and that end must not set the dead one walking.
  RunSeconds(4);
  casualty->Kill();
  RunSeconds(1.1f);
  EXPECT_EQ(survivor->AI, EnemyAI::Walk);
  EXPECT_TRUE(casualty->IsDying());
}

TEST(Zombie, InACutsceneRunsAtItsTargetWhileThePlayerIsHidden) {
  Battle battle;
  battle.player->Owner()->SetActive(false);
  const auto train = engine::GameObject::Create("Train", {}, {0, 0, -10});
  const auto zombie =
      engine::Instantiate(scenes::CutsceneZombie(EnemysNormalType::EnemyT2, train, 5), {0, 0, -30})
          ->Get<EnemyController>();
  RunSeconds(2);
  // It covers 10 units in 2 seconds, which is the speed of 5 given to it. The train is 20 units
  // from the start, so after 6 seconds in all the zombie has had time to reach it and must still
  // be running.
  EXPECT_NEAR(zombie->Owner()->Position().z, -20, 0.2f);
  RunSeconds(4);
  EXPECT_EQ(zombie->anim->State(), "Run22");
}

// Makes an object with nothing but an animator, so a prototype added to it has to work without the
// rest of a zombie.
engine::Ref<engine::GameObject> Extra(Vec3 position) {
  const auto extra = engine::GameObject::Create("Extra", {}, position);
  extra->Add<engine::Animator>();
  return extra;
}

TEST(StandAlone, JumperMakesItsHopsAndNoMore) {
  Battle battle;
  const auto jumper = Extra({0, 0, -18})->Add<JumperPrototype>();
  jumper->anim = jumper->Owner()->Get<engine::Animator>();
  jumper->loop = scenes::Arc(1);
  RunFrames();
  // From -18 each hop covers 5 units. The fourth call finds no hop left and must leave the jumper
  // at -3.
  for (const float landing : {-13.f, -8.f, -3.f, -3.f}) {
    jumper->Jump();
    RunSeconds(5.1f);
    EXPECT_NEAR(jumper->Owner()->Position().z, landing, 0.2f);
  }
}

TEST(StandAlone, ThrowerKeepsThrowing) {
  Battle battle;
  const auto thrower = Extra({0, 1, -18})->Add<ThrowPrototype>();
  thrower->anim = thrower->Owner()->Get<engine::Animator>();
  thrower->ThrowPosition = thrower->Owner();
  thrower->ThrowObject = scenes::Projectile(scenes::Missile::Brick);
  // There is no initial wait here as there is for a real zombie: the first hit needs only release
  // and flight, 3.65 seconds, and later ones follow every 4.15.
  EXPECT_NEAR(SecondsUntilHurt(battle), 1.15f + 2.5f, 0.1f);
  EXPECT_NEAR(SecondsUntilHurt(battle), 4.15f, 0.1f);
}

TEST(StandAlone, DecorativeZombieStandsOnTheGroundFacingThePlayer) {
  Battle battle;
  const auto extra = Extra({3, 1, -3});
  extra->Add<ZombieAnimator>();
  RunFrames(2);
  EXPECT_LT(extra->Position().y, 0.3f);
  // From (3, -3) on the ground, the player at the origin lies towards -x and +z, a turn of -45
  // degrees, which reads as 315.
  EXPECT_NEAR(extra->Euler().y, 315, 1);
  EXPECT_EQ(extra->Get<engine::Animator>()->State(), "SlowWalk");
}

}  // namespace

namespace {

using namespace game;
using namespace support;
using engine::Vec3;

/// How far above the top of its head a zombie's health bar is on the screen, in pixels.
float BarOverCrown(const Battle& battle, const EnemyController& zombie) {
  const engine::Camera& camera = *battle.player->PlayerCamera;
  const auto head = zombie.HeadShotPlaceHolder;
  // The collider's radius is in the head's own units and has to be scaled to the world before it
  // is added to a world position.
  const float radius = head->Get<engine::CapsuleCollider>()->radius * head->WorldPose().scale.y;
  const Vec3 crown = camera.WorldToScreen(head->Position() + engine::kUp * radius);
  const Vec3 bar = camera.WorldToScreen(zombie.Owner()->FindChild("Health bar")->Position());
  // Positive means that the bar is above the crown, as screen heights grow upwards here.
  return bar.y - crown.y;
}

// Far off, the bar's gap is a few pixels; at the sandbags it was once a hand's breadth.
TEST(Zombie, ItsHealthBarStaysJustOverItsHeadNearAndFar) {
  Battle battle;
  const auto zombie = SpawnZombie(battle);
  RunSeconds(0.5f);
  const float far = BarOverCrown(battle, *zombie);
  ASSERT_TRUE(RunUntil([&] { return zombie->AI == EnemyAI::Atack; }, 30));
  const float near = BarOverCrown(battle, *zombie);
  EXPECT_GT(far, 0);
  EXPECT_GT(near, 0);
  // The gap may grow as the zombie comes closer, but only within this bound: a far gap of 4 pixels
  // allows less than 14 near by.
  EXPECT_LT(near, 2 * far + 6) << far;
}

}  // namespace
