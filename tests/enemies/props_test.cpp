/*
 * Barrels, crates and supply drops are set off in a live battle and checked for what they hurt,
 * pay or leave behind. Barrel and crate are shot twice with no frame run in between, so a reward
 * that waited for the object's removal before locking itself would be paid twice. The references
 * used here turn false once their object is destroyed, and several checks read that as the sign
 * that a thing is gone.
 */
#include <gmock/gmock.h>

#include "enemies/props/barrel.h"
#include "enemies/props/crate.h"
#include "enemies/props/reward_text.h"
#include "enemies/supply_drop/parachute_controller.h"
#include "enemies/supply_drop/plane.h"
#include "engine/physics/body.h"
#include "engine/widgets/text.h"
#include "scenes/templates/supply_drop.h"
#include "tests/enemies/field.h"

namespace {

using namespace game;
using namespace support;
using engine::Vec3;

TEST(Barrel, KillsWhatIsInRangeAndPaysEachKillOnce) {
  Battle battle;
  const auto barrel = engine::Find<Barrel>();
  const auto spawnAt = [&](float distance) {
    const Vec3 place = barrel->Owner()->Position() - engine::kForward * distance;
    return SpawnZombie(battle, {.ai = EnemyAI::Stop, .at = place});
  };
  // The two victims stand at 1 and at just under Range, while the third stands just beyond it, so
  // the edge is tested from both sides.
  const int cash = spawnAt(1)->CashForKill + spawnAt(barrel->Range - 0.2f)->CashForKill;
  const auto outside = spawnAt(barrel->Range + 0.1f);

  barrel->Shot(1);
  barrel->Shot(1);
  RunSeconds(0.5f);
  EXPECT_FALSE(barrel);
  EXPECT_FALSE(outside->IsDying());
  EXPECT_EQ(battle.mission->EnemyKilled, 2);
  EXPECT_EQ(Silver(), cash);
}

TEST(Crate, ComesInTheFirstMissionAndInEveryFifthAfterIt) {
  std::vector<int> missionsWithCrate;
  // The loop number is only a tally and is not passed to the battle. The count that decides on a
  // crate has to carry over from one battle to the next.
  for (int mission = 1; mission <= 11; ++mission) {
    const Battle battle;
    if (engine::Find<Crate>()) missionsWithCrate.push_back(mission);
  }
  EXPECT_THAT(missionsWithCrate, testing::ElementsAre(1, 6, 11));
}

// One row of the crate test: the item to put in the crate and how to read the player's stock of
// it. The reader is a plain function pointer, so a lambda used here must capture nothing. The
// default gain equals the reward of 3 that the test sets.
struct Prize {
  const char* name;
  ItemEnum item;
  int (*stock)();
  int gain = 3;
};
const Prize kPrizes[] = {
    {"Silver", ItemEnum::CASH, Silver},
    {"Gold", ItemEnum::GOLD, [] { return Global::GetCurency(CurrencyEnum::GoldCoins); }},
    {"Medkits", ItemEnum::MEDKIT, Global::Medkit},
    {"Grenades", ItemEnum::GRANADE, Global::Grenade},
    {"CountedBoost", ItemEnum::POWER_UP,
     [] { return Global::GetBoostAmount(BoostEnum::POWER_UP); }},
    {"BoostOwnedForGood", ItemEnum::NO_RELOAD,
     [] { return Global::GetBoostAmount(BoostEnum::NO_RELOAD); }, 0},
};

class CratePrize : public testing::TestWithParam<Prize> {};

TEST_P(CratePrize, IsAddedOnceThoughTwoShotsStrikeTogether) {
  Battle battle;
  // Both boosts are set before the stock is first read. The counted one goes from 7 to 10, while
  // the one owned for good must keep its special value, hence its gain of 0.
  Global::SetBoostAmount(BoostEnum::POWER_UP, 7);
  Global::SetBoostAmount(BoostEnum::NO_RELOAD, Global::kOwnedForGood);
  const int before = GetParam().stock();
  const auto crate = engine::Find<Crate>();
  crate->itemEnum = GetParam().item;
  crate->Reward = 3;

  crate->Shot(1);
  crate->Shot(1);
  EXPECT_EQ(GetParam().stock(), before + GetParam().gain);
  // The text shows the reward put in the crate, even in the row whose stock does not change.
  EXPECT_EQ(engine::Find<RewardText>()->textMesh->text, "+3");
}

// GoogleTest builds test names from these strings, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, CratePrize, testing::ValuesIn(kPrizes),
                         [](const auto& row) { return row.param.name; });

TEST(SupplyDrop, PlaneDropsBoxesThatFloatDownRestAndVanish) {
  Battle battle;
  const Vec3 over{0, 30, -40};
  engine::Build([&] { scenes::StageSupplyDrop({.over = over, .secondsBetween = 30}); });
  const auto plane = engine::Find<Plane>();
  // The staging sets 30 seconds between drops, so the first box is looked for only after that
  // wait.
  RunSeconds(30);

  ASSERT_TRUE(RunUntil([] { return bool(engine::Find<ParachuteController>()); }, 15));
  const auto box = engine::Find<ParachuteController>();
  // The box must appear within one unit of the third point of the plane's route.
  EXPECT_LT(glm::distance(box->Owner()->Position(), plane->Points[2].Point->Position()), 1);

  RunSeconds(3);
  const auto body = box->Owner()->Get<engine::Body>();
  EXPECT_EQ(box->Parachute->LocalScale(), Vec3(1));
  // Velocity is negative on the way down, so this bounds the fall at 3.5 units a second while the
  // parachute is open.
  EXPECT_GT(body->velocity.y, -3.5f);

  ASSERT_TRUE(RunUntil([&] { return body->IsResting(); }));
  EXPECT_EQ(box->Parachute->LocalScale(), Vec3(0));
  // The parachute folds to nothing on landing, and the box itself goes about 5 seconds after it
  // comes to rest.
  EXPECT_NEAR(SecondsUntil([&] { return !box; }), 5, 0.1f);
}

}  // namespace
