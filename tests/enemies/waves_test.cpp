/*
 * Wave spawning is watched from outside, through the number of zombies on the map and the time
 * between their arrivals, and compared with the mission tables for a given row. WatchWave lets one
 * wave arrive and then kills it, so successive calls step through the waves in order. The
 * remaining tests cover the weighted draw, the limit on zombies alive at once and the moves handed
 * out at spawning.
 */
#include <set>

#include <gmock/gmock.h>

#include "enemies/waves/zombie_spawner.h"
#include "enemies/weighted_choice.h"
#include "foundation/distributed_prefs.h"
#include "foundation/tables/mission_data.h"
#include "tests/enemies/field.h"

namespace {

using namespace game;
using namespace support;
using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(WeightedChoice, TakesTheFirstWeightThatReachesTheRoll) {
  // The running sums are 3, 3 and 4. A roll of 3 stops at index 0, a roll of 4 passes the zero
  // weight and stops at index 2, and 5 lies beyond the total, so nothing is chosen.
  const std::array weights{3, 0, 1};
  EXPECT_EQ(WeightedIndex(weights, 3), 0u);
  EXPECT_EQ(WeightedIndex(weights, 4), 2u);
  EXPECT_EQ(WeightedIndex(weights, 5), std::nullopt);
  EXPECT_EQ(DrawWeighted(std::array{0, 0}), std::nullopt);
}

/// The seconds between the spawns of the next wave. Its zombies are left alive until it is over.
std::vector<float> WatchWave(WaveManagerv2& waves) {
  // A silence this long is taken as the end of the wave, so the limit must stay above the longest
  // interval within a wave.
  constexpr float kLongerThanAnyInterval = 5;
  EXPECT_TRUE(RunUntil([&] { return waves.EnemyOnMap() > 0; }, 15));
  std::vector<float> gaps;
  for (;;) {
    // This is repeated in each round so that the newest arrival is stopped too. A zombie that
    // walked on could reach the player and disturb the count.
    for (const auto& zombie : waves.Zombies()) zombie->SwitchAItoStop();
    const float gap =
        SecondsUntil([&, count = waves.EnemyOnMap()] { return waves.EnemyOnMap() > count; },
                     kLongerThanAnyInterval);
    if (gap >= kLongerThanAnyInterval) break;
    gaps.push_back(gap);
  }
  // The map has to be empty before returning, since the next call takes any zombie on it as the
  // start of a new wave.
  for (const auto& zombie : waves.Zombies()) zombie->Kill();
  EXPECT_TRUE(RunUntil([&] { return waves.EnemyOnMap() == 0; }));
  return gaps;
}

TEST(Waves, ComeOneAtATimeInCyclesThatEndWithAnAlertWave) {
  constexpr int kRow = 2;
  Battle battle({.row = kRow, .waves = true});
  // The kill target is set far out of reach, because killing whole waves would otherwise finish
  // the mission before the cycle ends.
  battle.mission->EnemyToKill = 1000;
  const auto waves = battle.mission->wavemanager;
  const float normalTempo = MissionData::GetNormalRespTempo(kRow);
  const auto isNormal = [&](const auto& gaps) {
    // A wave is classed by its first gap alone. A wave of one zombie has no gap, and at() would
    // then throw.
    return std::abs(gaps.at(0) - normalTempo) < 0.05f;
  };
  // The grenade hint would stop time at the alert.
  DistributedPrefs::SetInt("GrenadeHint", 1);

  int normalWaves = 0;
  auto gaps = WatchWave(*waves);
  // The loop leaves the first wave that is not normal in gaps, and the checks after it treat that
  // as the alert wave. The limit of 20 keeps a missing alert from looping for ever. A wave of n
  // zombies has n - 1 gaps, hence the + 1.
  for (; isNormal(gaps) && normalWaves < 20; gaps = WatchWave(*waves), ++normalWaves) {
    EXPECT_THAT(gaps.size() + 1,
                AllOf(Ge(MissionData::GetMinNormZ(kRow)), Le(MissionData::GetMaxNormZ(kRow))));
  }
  EXPECT_THAT(normalWaves,
              AllOf(Ge(MissionData::GetMinNormWav(kRow)), Le(MissionData::GetMaxNormWav(kRow))));
  EXPECT_THAT(gaps.size() + 1,
              AllOf(Ge(MissionData::GetMinAlertZ(kRow)), Le(MissionData::GetMaxAlertZ(kRow))));
  EXPECT_NEAR(gaps.at(0), MissionData::GetAlertRespTempo(kRow), 0.05f);
  EXPECT_TRUE(isNormal(WatchWave(*waves)));
}

TEST(Waves, HoldBackWhileTheFieldIsFullAndReuseFreedSlots) {
  // The limit is set in the prepare hook so that it is in force before the first zombie comes.
  Battle battle({.row = 30, .waves = true, .prepare = [](GameController& mission) {
                   mission.wavemanager->MaxEnemysOnMap = 2;
                 }});
  const auto waves = battle.mission->wavemanager;
  RunSeconds(6);
  ASSERT_EQ(waves->EnemyOnMap(), 2);

  waves->Zombies()[0]->HeadShot(999);
  ASSERT_TRUE(RunUntil([&] { return !waves->EnemysOnMap[0]; }));
  ASSERT_TRUE(RunUntil([&] { return bool(waves->EnemysOnMap[0]); }, 3));
  // The newcomer takes slot 0 again but stands at the third spawner: slots are reused while the
  // choice of spawner moves on.
  EXPECT_EQ(waves->EnemysOnMap[0]->Position().x, waves->Spawners[2]->Owner()->Position().x);
}

TEST(Waves, TheHeavyZombieAlwaysWalksInBossMissions) {
  Battle battle({.mode = GameModeEnum::KillBoss, .row = 6});
  const auto waves = battle.mission->wavemanager;
  const auto movesOf = [&](EnemysNormalType type) {
    std::set<EnemyAI> moves;
    // The moves are drawn at random, so many spawns are needed to see them all. Even a move with a
    // chance of one in twenty would be missed only about once in 2,200 runs.
    for (int i = 0; i < 150; ++i) {
      moves.insert(waves->Spawners[0]->Spawn(waves->Enemys[size_t(type)])->AI);
    }
    return moves;
  };
  using enum EnemyAI;
  // A std::set is sorted, so the expected moves must be listed in the order of the enum's values.
  EXPECT_THAT(movesOf(EnemysNormalType::EnemyT1), testing::ElementsAre(Walk, WalkZ, Throw, Jump));
  EXPECT_THAT(movesOf(EnemysNormalType::EnemyT4), testing::ElementsAre(Walk, WalkZ));
}

}  // namespace
