// Reads every cell that the game can ask for, and holds it to what the screens and rules assume.
#include <set>

#include <gmock/gmock.h>

#include "foundation/tables/achievement_data.h"
#include "foundation/tables/ai_data.h"
#include "foundation/tables/boss_data.h"
#include "foundation/tables/boss_missions_data.h"
#include "foundation/tables/boss_moves_data.h"
#include "foundation/tables/enemys_data.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mercenary_data.h"
#include "foundation/tables/purchase_data.h"
#include "foundation/tables/slots_data.h"

namespace game {
namespace {

using enum GameDifficultyEnum;

constexpr int kLastMission = 90;

// Both ends are included. If most is below least nothing matches, so Between(1, max) also fails a
// table whose maximum is under 1.
template <class T>
auto Between(T least, T most) {
  return testing::AllOf(testing::Ge(least), testing::Le(most));
}

// Level 0 must be at least 1, and each later level at least as high as the one before, so a bar
// may stand still but not shrink. With longest 30, the values 4, 4, 6, 9, 9, 30 would pass.
void ExpectBarsThatGrow(int id, int longest, std::initializer_list<int (*)(int, int)> stats) {
  for (const auto stat : stats) {
    for (int level = 0; level <= 5; ++level) {
      EXPECT_THAT(stat(id, level), Between(level ? stat(id, level - 1) : 1, longest));
    }
  }
}

TEST(ShippedTables, GunsUnlockInOrderAndFitTheirBars) {
  using Guns = GunData;
  std::set<GunsSkill> skills;
  for (int gun = 1; gun <= Guns::GetGunCount(); ++gun) {
    SCOPED_TRACE(Guns::GetGunName(gun));
    skills.insert(Guns::GetGunSkill(gun));
    EXPECT_NE(Guns::GetGunDesc(gun), "");
    // The level-up popup announces each gun at its own level.
    EXPECT_GT(Guns::GetGunLevelLock(gun), gun == 1 ? 0 : Guns::GetGunLevelLock(gun - 1));
    EXPECT_EQ(Guns::GetGunUpgrade(gun), 0);
    EXPECT_EQ(Guns::GetGunUpgradeCount(gun), 5);
    // Taking the smallest of the four checks in one go that each is above zero.
    EXPECT_GT(std::min({Guns::GetGunGoldUnlock(gun), Guns::GetGunCS(gun),
                        Guns::GetGunAmmmoCost(gun), Guns::GetGunOVERHEAT(gun, 0)}),
              0);
    // Compares two yes-or-no answers, so it fails both for a premium gun without a purchase entry
    // and for an ordinary gun that has one.
    EXPECT_EQ(Guns::GunIsPremium(gun),
              SpecialPurchaseData::GetWeaponIDByID(std::to_string(gun)) != "");
    ExpectBarsThatGrow(gun, 30,
                       {Guns::GetGunDMG, Guns::GetGunACC, Guns::GetGunFRATE, Guns::GetGunRELOAD,
                        Guns::GetGunFATAL});

    Guns::SetGunOVERHEATED(gun, Guns::GetGunOVERHEAT(gun, 0));
    for (int level = 0; level <= 5; ++level) {
      EXPECT_GT(Guns::GetGunCost(gun, level), 0);
      // Tighter than the 30 that the bars allow, so a reload value may fit its bar and still fail
      // here.
      EXPECT_LT(Guns::GetGunRELOAD(gun, level), 22) << "a reload would take no time";
      // The limit does not change with the level, so the level 0 value set before the loop is the
      // full one at every level.
      EXPECT_EQ(Guns::GetGunOVERHEAT(gun, level), Guns::GetGunOVERHEAT(gun, 0));
      EXPECT_GT(Guns::GetGunOVERHEATCost(gun, level), 0);
    }
  }
  EXPECT_EQ(skills.size(), 4u);
  EXPECT_EQ(Guns::GetGunSkill(10), GunsSkill::MASSDESTRUCTION);
  // Holds the sum and not the single prices, so one of them may rise only as far as the others
  // leave room below 3000.
  EXPECT_LT(Guns::GetGunCost(1, 0) + Guns::GetGunCost(1, 1) + 3 * Guns::GetGunAmmmoCost(1), 3000);
}

// Shared by ordinary and boss missions, whose tables offer the same static calls. Each least value
// is held between 1 and its greatest, so a range cannot be empty or upside down.
template <class Missions>
void ExpectWavesThatCanBeFought(int m) {
  EXPECT_THAT(Missions::GetMinNormWav(m), Between(1, Missions::GetMaxNormWav(m)));
  EXPECT_THAT(Missions::GetMinNormZ(m), Between(1, Missions::GetMaxNormZ(m)));
  EXPECT_THAT(Missions::GetMinAlertZ(m), Between(1, Missions::GetMaxAlertZ(m)));
  EXPECT_GT(std::min({Missions::GetNormalRespTempo(m), Missions::GetNormalCountdown(m),
                      Missions::GetAlertRespTempo(m), Missions::GetAlertCountdown(m)}),
            0);

  int kindsThatSpawn = 0;
  // Walks through the pairs of type and colour as one number: the type is the quotient and the
  // colour the remainder. With five colours, kind 7 would be type 1 and colour 2, and its card
  // number 8, as cards count from 1.
  for (int kind = 0; kind < kEnemyTypeCount * kEnemyColorCount; ++kind) {
    const auto type = EnemysNormalType(kind / kEnemyColorCount);
    const auto color = EnemyColorEnum(kind % kEnemyColorCount);
    // The product is above zero only if both the type and the colour can be drawn, so one zero
    // chance rules out the pair.
    const bool spawns = Missions::GetTypeChance(m, type) * Missions::GetColorChance(m, color) > 0;
    kindsThatSpawn += spawns;
    // Fails only for the kind that the mission's card shows, and only if that kind can never spawn
    // there.
    EXPECT_TRUE(spawns || Missions::GetZombieIDinLoader(m) != kind + 1) << "the card's zombie";
    // The mission's bonus is added before the check, so that a negative one cannot bring a
    // zombie's health, damage or speed down too far. Kinds that do not spawn are held to it too.
    EXPECT_GT(EnemysData::GetEnemyHP(type, color) + Missions::GetMissionHPBonus(m), 0);
    EXPECT_GT(EnemysData::GetEnemyDMG(type, color) + Missions::GetMissionDMGBonus(m), 0);
    EXPECT_GT(EnemysData::GetEnemySPD(type, color) + Missions::GetMissionSPDBonus(m), 3);
  }
  EXPECT_GT(kindsThatSpawn, 0);
}

// Missions supplies waves and rewards, and Moves the chances of what the enemies do. The chances
// are summed by group: a single one may be zero, but a group with nothing to draw from fails.
template <class Missions, class Moves>
void ExpectAPlayableMission(int m) {
  ExpectWavesThatCanBeFought<Missions>(m);
  for (const auto difficulty : {Easy, Medium, Hard}) {
    EXPECT_GT(Missions::GetNormalCoinsReward(difficulty, m), 0);
    // Gold may be zero, unlike the normal coins above, which every difficulty has to pay.
    EXPECT_GE(Missions::GetGoldCoinsReward(difficulty, m), 0);
  }
  EXPECT_GT(Missions::GetMissionShareGold(m) + Missions::GetMissionShareNormal(m), 0);
  EXPECT_GT(Moves::GetAINormalMoveChance(m) + Moves::GetAISpecialMoveChance(m), 0);
  EXPECT_GT(Moves::GetAIWalkChance(m) + Moves::GetAIWalkZChance(m), 0);
  EXPECT_GT(Moves::GetAIThrowChance(m) + Moves::GetAIJump1Chance(m) + Moves::GetAIJump2Chance(m) +
                Moves::GetAIJump3Chance(m),
            0);
}

TEST(ShippedTables, EveryMissionIsPlayableAndTogetherTheyShowEveryZombie) {
  std::set<std::string> texts;
  std::set<int> cards;
  for (int m = 1; m <= kLastMission; ++m) {
    SCOPED_TRACE(m);
    ExpectAPlayableMission<MissionData, AIData>(m);
    // insert reports false for a text already in the set. Names and descriptions share one set, so
    // a name may not reappear as a description either.
    EXPECT_TRUE(texts.insert(MissionData::GetMissionName(m)).second);
    EXPECT_TRUE(texts.insert(MissionData::GetMissionDesc(m)).second);
    cards.insert(MissionData::GetZombieIDinLoader(m));
    EXPECT_GT(MissionData::GetKillModeChance(m) + MissionData::GetSurviveChance(m), 0);
    // Boss fights have a table of their own, so none of these missions may draw one.
    EXPECT_EQ(MissionData::GetKillBossChance(m), 0);
    EXPECT_GT(MissionData::GetEasyChance(m) + MissionData::GetMediumChance(m) +
                  MissionData::GetHardChance(m),
              0);
    for (const auto difficulty : {Easy, Medium, Hard}) {
      EXPECT_GT(MissionData::GetConditionToPassKillMode(difficulty, m), 5);
      EXPECT_THAT(MissionData::GetConditionToPassSurvive(difficulty, m), Between(40, 150));
    }
  }
  // The set drops repeats, so 45 different cards, all between 1 and 45, mean that every number in
  // that range is shown by some mission.
  EXPECT_THAT(cards, testing::AllOf(testing::SizeIs(45), testing::Each(Between(1, 45))));
}

TEST(ShippedTables, TheTutorialOutlastsItsFirstAlertWave) {
  // The most zombies that can come before the first alert wave is over: every wave and the alert
  // at full size. Were there 2 waves of 3 and an alert of 4, that would be 10, and the target
  // would have to be at least 11.
  const int firstCycle =
      MissionData::GetMaxNormWav(1) * MissionData::GetMaxNormZ(1) + MissionData::GetMaxAlertZ(1);
  // Rules out the other mode, so the kill targets checked below are what ends this mission.
  EXPECT_EQ(MissionData::GetSurviveChance(1), 0);
  for (const auto difficulty : {Easy, Medium, Hard}) {
    EXPECT_GT(MissionData::GetConditionToPassKillMode(difficulty, 1), firstCycle);
  }
}

// Follows a boss's moves and tells whether the list can be repeated without the boss drifting.
// Going to the player or back wipes out sideways steps taken before, so only those after the last
// such move have to cancel out. {MoveRight, MoveToPlayer, MoveFromPlayer} returns true, while
// {MoveToPlayer, MoveLeft} ends near and one step aside and returns false. An empty list counts as
// returned.
bool ReturnsToItsStart(const std::vector<BossAI>& moves) {
  int stepsAside = 0;
  bool isNear = false;
  for (const BossAI move : moves) {
    // Each comparison is 0 or 1, so a step right adds 1, a step left takes 1 away and any other
    // move adds nothing.
    stepsAside += (move == BossAI::MoveRight) - (move == BossAI::MoveLeft);
    if (move != BossAI::MoveToPlayer && move != BossAI::MoveFromPlayer) continue;
    stepsAside = 0;
    isNear = move == BossAI::MoveToPlayer;
  }
  return stepsAside == 0 && !isNear;
}

TEST(ShippedTables, EachBossHasItsOwnRoundTripAndIsTougherThanTheLast) {
  // Starts with the empty list already in it, so a boss without moves fails as a duplicate;
  // ReturnsToItsStart alone would let it pass.
  std::set<std::vector<BossAI>> rotations = {{}};
  for (int boss = 1; boss <= MissionData::kBossMissionCount; ++boss) {
    SCOPED_TRACE(BossMissionsData::GetMissionName(boss));
    ExpectAPlayableMission<BossMissionsData, BossMissionAIData>(boss);
    EXPECT_NE(BossMissionsData::GetMissionDesc(boss), "");
    EXPECT_TRUE(rotations.insert(BossMovesData::GetBossMoves(boss)).second);
    EXPECT_TRUE(ReturnsToItsStart(BossMovesData::GetBossMoves(boss)));
  }
  for (int boss = 1; boss <= BossData::kBossCount; ++boss) {
    // Strictly more than the boss before, so equal health fails as well; the first is compared
    // with 0.
    EXPECT_GT(BossData::GetBossHP(boss), boss > 1 ? BossData::GetBossHP(boss - 1) : 0);
    for (const auto value :
         {BossData::GetBossDMG, BossData::GetBossSilverForKill, BossData::GetBossEXPForKill,
          BossData::GetBossIMMUNE, BossData::GetBossHIT, BossData::GetBossArmor}) {
      EXPECT_GT(value(boss), 0);
    }
  }
}

TEST(ShippedTables, ZombieColoursKeepTheirCharacter) {
  using enum EnemyColorEnum;
  using Zombies = EnemysData;
  for (int index = 0; index < kEnemyTypeCount; ++index) {
    const auto type = EnemysNormalType(index);
    SCOPED_TRACE(index);
    // Green has to be weaker and slower than Normal, and Yellow tougher and faster, for each type
    // on its own. The comparisons are strict, so a tie would fail.
    for (const auto value : {Zombies::GetEnemyHP, Zombies::GetEnemySPD}) {
      EXPECT_LT(value(type, Green), value(type, Normal));
      EXPECT_GT(value(type, Yellow), value(type, Normal));
    }
    EXPECT_GT(Zombies::GetEnemyHP(type, Violet), Zombies::GetEnemyHP(type, Normal));
    EXPECT_GT(Zombies::GetEnemyDMG(type, Red), Zombies::GetEnemyDMG(type, Violet));
    for (const auto color : {Normal, Green, Yellow, Violet, Red}) {
      EXPECT_GT(Zombies::GetEnemyATACKDEALAY(type, color), 0);
      EXPECT_GT(Zombies::GetEnemySilverForKill(type, color), 0);
      EXPECT_THAT(Zombies::GetEnemyARMOR(type, color), Between(1, 20));
    }
  }
}

TEST(ShippedTables, MercenariesUnlockInOrderAndFitTheirBars) {
  using Crew = MercenaryData;
  for (int id = 1; id <= Crew::kCount; ++id) {
    SCOPED_TRACE(Crew::GetMercenaryName(id));
    EXPECT_NE(Crew::GetMercenaryDesc(id), "");
    // The levels are listed by id, starting with id 1 at index 0. Id 5 reads the last entry, so
    // another mercenary needs its level added here.
    EXPECT_EQ(Crew::GetMercenaryLevelLock(id), (std::array{5, 7, 9, 12, 15}[id - 1]));
    EXPECT_GT(Crew::GetMercenaryGoldUnlock(id), 0);
    ExpectBarsThatGrow(id, 20,
                       {Crew::GetSurvive, Crew::GetHeadShot, Crew::GetDamage, Crew::GetFRate});
    // This stat has a shorter bar than the four above, 15 against 20.
    ExpectBarsThatGrow(id, 15, {Crew::GetProfiency});
    for (int level = 0; level <= Crew::kLastLevel; ++level) {
      EXPECT_GT(std::min(Crew::GetMercenaryCost(id, level), Crew::GetCS(id, level)), 0);
      EXPECT_GT(Crew::GetRELOADTIME(id, level), 0);
      // Holds both ways: the first mercenary must have no skill power at any level, and the others
      // must have some at every level.
      EXPECT_EQ(Crew::GetMercenarySkillPower(id, level) > 0, id != 1);
    }
  }
}

TEST(ShippedTables, AchievementsSayWhatIsMeasured) {
  using enum AchievementsEnum;
  // Quantities for ids 16 to 33, so id 16 reads index 0 and id 33 index 17. An achievement added
  // at the end needs its quantity added here as well.
  const std::array fromSixteen = {1,  50, 200, 500, 2000, 5000, 1, 5, 20,
                                  50, 4,  6,   3,   7,    1,    1, 1, 1};
  for (int id = 1; id <= AchievementData::GetAchievementsCount(); ++id) {
    SCOPED_TRACE(AchievementData::GetAchievementName(id));
    // Ids are grouped in order: 1 to 15 weapons, 16 to 25 kills, and boosts from 26 on. An
    // achievement put in the middle would shift every later one.
    EXPECT_EQ(AchievementData::GetAchievementType(id), id <= 15   ? WEAPONS
                                                       : id <= 25 ? KILLS
                                                                  : BOOSTS);
    EXPECT_EQ(std::stoi(AchievementData::GetAchievementQUANTITY(id)),
              id <= 15 ? 1 : fromSixteen[id - 16]);
    EXPECT_NE(AchievementData::GetAchievementRequire(id), "");
    // Achievements 1 to 15 match guns of the same number, so each text has to contain its gun's
    // name.
    EXPECT_THAT(AchievementData::GetAchievementAIM(id),
                testing::HasSubstr(id <= 15 ? GunData::GetGunName(id) : ""));
    const bool paysGold =
        AchievementData::GetAchievementCurrencyEnum(id) == CurrencyEnum::GoldCoins;
    // Gold is paid in tens at most and other money in hundreds or thousands, so an amount entered
    // under the wrong currency falls outside its range.
    EXPECT_THAT(AchievementData::GetAchievementREWARD(id),
                paysGold ? Between(1, 99) : Between(100, 9999));
  }
  EXPECT_EQ(AchievementData::GetAchievementsCount(KILLS), 10);
}

TEST(ShippedTables, EachWheelsChancesAddUpToOne) {
  std::map<int, float> wheels;
  std::set<ItemEnum> prizes;
  for (int slot = 1; slot < SlotsData::GetSlotsCount(); ++slot) {
    // A wheel's sum starts from 0 when its first slot is met, because the map adds missing keys
    // with a zero value.
    wheels[SlotsData::GetSlotSPINWHEEL(slot)] += SlotsData::GetSlotCHANCE(slot);
    const ItemEnum prize = SlotsData::GetSlotITEMENUM(slot);
    prizes.insert(prize);
    // Relies on the order of BoostEnum: boosts that come before POWER_UP, apart from NOPE, are
    // kept for good. The quantity must be -1 for exactly those prizes and for no others.
    const bool isForGood =
        BoostOf(prize) != BoostEnum::NOPE && BoostOf(prize) < BoostEnum::POWER_UP;
    EXPECT_EQ(SlotsData::GetSlotQUANTITY(slot) == -1, isForGood) << slot;
  }
  EXPECT_EQ(prizes.size(), 12u);
  // Checked before the loop below, whose lookups would themselves add a missing wheel to the map.
  EXPECT_EQ(wheels.size(), 3u);
  for (const int wheel : {1, 2, 3}) {
    // The chances are floats added one by one, so the sum may miss 1 by a rounding error.
    EXPECT_NEAR(wheels[wheel], 1, 1e-5);
    EXPECT_GE(SlotsData::GetSlotsCountOnSPINWHEEL(wheel), 3);
  }
}

TEST(ShippedTables, EveryPackHasAPriceAndGivesMoreThanUsual) {
  for (const std::string_view id :
       {"GOLD75", "GOLD450", "GOLD1400", "GOLD4000", "GOLD7200", "SILVER37500", "SILVER225000",
        "SILVER700000", "SILVER2000000", "SILVER3600000", "OFFER1", "OFFER2", "OFFER3"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(PurchaseData::GetIDByID(id), id);
    EXPECT_GT(PurchaseData::GetRealPriceInUSD(id), 0);
    EXPECT_THAT(PurchaseData::GetDesc(id), testing::AnyOf("", "BigSale", "MostPopular"));
    // Compares two answers, so it also forbids an increase where none belongs: GOLD75 must give
    // more gold than usual and no more silver, and SILVER37500 the reverse. The offers have
    // neither prefix and must give more of both.
    EXPECT_EQ(PurchaseData::GetRealGold(id) > PurchaseData::GetFakeGold(id),
              !id.starts_with("SILVER"));
    EXPECT_EQ(PurchaseData::GetRealSilver(id) > PurchaseData::GetFakeSilver(id),
              !id.starts_with("GOLD"));
  }
}

}  // namespace
}  // namespace game
