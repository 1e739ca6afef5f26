/*
 * Checks how a cell's text becomes a number, and how the game's data classes pass on or refuse
 * what the tables hold. The Table tests build small tables from literals and read cells directly.
 * The Tables fixture lays a temporary folder over the resources, writes .tsv files there and calls
 * the static getters that read them. The Missions tests work on state that MissionData and Global
 * keep between calls, so the order of calls decides the answers.
 */
#include "foundation/tables/table.h"

#include <set>

#include <gmock/gmock.h>

#include "foundation/global.h"
#include "foundation/tables/achievement_data.h"
#include "foundation/tables/boss_data.h"
#include "foundation/tables/boss_missions_data.h"
#include "foundation/tables/boss_moves_data.h"
#include "foundation/tables/enemys_data.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/purchase_data.h"
#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/resources.h"

namespace game {
namespace {

using platform::Calendar;
using platform::Preferences;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Turns a refusal into an empty optional, so refusals and values can be compared alike. Any other
// exception escapes and fails the test.
template <class Number>
std::optional<Number> Read(std::string_view text, Number (Cell::*rule)() const) {
  try {
    return (Cell("Test", 0, 0, text).*rule)();
  } catch (const TableDataError&) {
    return std::nullopt;
  }
}

TEST(Table, ReadsNumbersByTheRuleOfTheColumn) {
  constexpr auto kError = std::nullopt;
  // Members a case leaves out are empty optionals and a price of 0, so "1e999" must be refused by
  // four rules while Price returns 0 for it without throwing. The comma tells the rules apart:
  // "2,5" is 2 as a first list item, 2.5 as a decimal, an error for PointDecimal, and 25 as a
  // price.
  const struct {
    const char* text;
    std::optional<int> integer, firstItem;
    std::optional<float> decimal, pointDecimal;
    double price;
  } cases[] = {
      {" +12\r", 12, 12, 12, 12, 12},
      {"-3", -3, -3, -3, -3, -3},
      {"2,5", kError, 2, 2.5f, kError, 25},
      {".5e1", kError, kError, 5, 5, 5},
      {"1,000.5", kError, 1, kError, kError, 1000.5},
      {"2147483648", kError, kError, 2147483648.0f, 2147483648.0f, 2147483648},
      {"1e999"},
      {"+-1"},
      {"1 2"},
      {"0x10"},
      {"nan"},
      {"-inf"},
      {"?"},
      {""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Read(c.text, &Cell::Int), c.integer);
    EXPECT_EQ(Read(c.text, &Cell::FirstListItem), c.firstItem);
    EXPECT_EQ(Read(c.text, &Cell::Decimal), c.decimal);
    EXPECT_EQ(Read(c.text, &Cell::PointDecimal), c.pointDecimal);
    EXPECT_EQ(Read(c.text, &Cell::Price), c.price);
  }
}

TEST(Table, KeepsEmptyPiecesAndNamesThePlaceOfAnError) {
  // The line break at the end opens a third, empty line, and the carriage return stays part of the
  // last cell.
  const Table table("Test", "id\n7\t\tword\r\n");
  EXPECT_EQ(table.LineCount(), 3);
  EXPECT_EQ(table.At(1, 2).Text(), "word\r");
  EXPECT_EQ(table.At(1, 1).ZeroIf("").Int(), 0);
  EXPECT_EQ(table.FindLine(0, "id"), std::nullopt);

  // In turn an empty cell, a column past the end of two different lines, a line past the end and a
  // negative line.
  for (const auto& [line, column] : {std::pair{1, 1}, {1, 3}, {2, 1}, {3, 0}, {-1, 0}}) {
    EXPECT_THAT(([&, line = line, column = column] { table.At(line, column).Int(); }),
                ThrowsMessage<TableDataError>(
                    HasSubstr(fmt::format("Test, line {}, column {}", line, column))));
  }
  EXPECT_THAT([] { Table::Load("Data/NONE"); },
              ThrowsMessage<TableDataError>(HasSubstr("Data/NONE")));
}

TEST(Table, TakesNoNegativeAmountAndNothingAtAllWhereSomethingMustBe) {
  const Table table("Test", "header\n-5000\t0\t2\t0,5\t-1");
  EXPECT_EQ(table.At(1, 1).Amount(), 0);
  EXPECT_EQ(table.At(1, 2).PositiveInt(), 2);
  EXPECT_EQ(table.At(1, 3).PositiveDecimal(), 0.5f);
  // Columns 0, 1 and 4 hold -5000, 0 and -1: an amount may be zero but not negative, a positive
  // number may be neither.
  const std::pair<int, int (Cell::*)() const> refused[] = {
      {0, &Cell::Amount}, {1, &Cell::PositiveInt}, {4, &Cell::PositiveInt}};
  for (const auto& [column, read] : refused) {
    const auto readIt = [&, column = column, read = read] { (table.At(1, column).*read)(); };
    const std::string place = fmt::format("Test, line 1, column {}: ", column);
    EXPECT_THAT(readIt, ThrowsMessage<TableDataError>(HasSubstr(place)));
  }
  EXPECT_THROW(table.At(1, 1).PositiveDecimal(), TableDataError);
}

class Tables : public testing::Test {
 protected:
  Tables() { platform::Resources::SetOverlay(folder.Path()); }
  // Runs before the folder member is destroyed, so preferences opened in it are closed while it
  // still exists.
  void TearDown() override { Preferences::Close(); }

  void Replace(const std::string& table, std::string_view text) {
    platform::WriteFile(folder.Path() / "Data" / (table + ".tsv"), text);
  }

  /// Guns 1 and 2, with levels 0 and 1, that hold 60 heat, cost 900 to cool and have no other
  /// value.
  void UseTwoGuns() {
    std::string text = "header";
    // A gun's repeated lines are its levels in order. Twenty tabs after the gun number put 60 in
    // column 20, and two more put 900 in column 22.
    for (const int gun : {1, 1, 2, 2}) {
      text += fmt::format("\n{}{}60\t\t900", gun, std::string(20, '\t'));
    }
    Replace("GUNS", text);
  }

  platform::TemporaryFolder folder;
};

TEST_F(Tables, AGunsAmmunitionIsStoredWhateverItsClipSays) {
  // These guns' clips are empty cells, which read as an error.
  UseTwoGuns();
  Preferences::Open(folder.Path());
  EXPECT_THROW(GunData::GetGunCS(1), TableDataError);
  GunData::SetGunAmmo(1, 42);
  EXPECT_EQ(Preferences::GetInt("Gun1Ammo", 0), 42);
}

TEST_F(Tables, AGunCoolsByTheCalendarAcrossARestart) {
  UseTwoGuns();
  // Two minutes before midnight, so the five minutes that follow cross into another day.
  Calendar::Set(*Calendar::Parse("2026-03-02 23:58:00"));
  Preferences::Open(folder.Path());
  GunData::SetGunOVERHEATED(1, 50);
  // Opening the same folder again stands for a restart: heat and time must both come back from
  // what was stored.
  Preferences::Open(folder.Path());

  Calendar::Advance(5 * 60);
  // Five minutes take off 20 heat, 4 a minute. The 30 left is half of the 60 the gun holds, so
  // cooling it costs half of 900.
  EXPECT_EQ(GunData::GetGunOVERHEATED(1), 30);
  EXPECT_EQ(GunData::GetGunOVERHEATCost(1, 0), 450);
  Calendar::Advance(10 * 60);
  EXPECT_EQ(GunData::GetGunOVERHEATED(1), 0);

  // A clock set back before the stored time gives a full 60, not a number above what the gun
  // holds.
  Calendar::Set(Calendar::kEarliest);
  EXPECT_EQ(GunData::GetGunOVERHEATED(1), 60);
  Calendar::Set(*Calendar::Parse("2026-03-03 10:00:00"));
  // The guns share one time stamp. Storing heat for gun 2 renews it, so gun 1 counts again from
  // its stored 50, which the reads above left unchanged.
  GunData::SetGunOVERHEATED(2, 0);
  EXPECT_EQ(GunData::GetGunOVERHEATED(1), 50);
  Preferences::SetString("TimeOVERHEATED", "yesterday");
  EXPECT_EQ(GunData::GetGunOVERHEATED(1), 0);
}

TEST_F(Tables, AnUpgradeReportsItsAchievementAndStopsAtTheLastLevel) {
  GunData::SetGunUpgradeLv(4, 3);
  EXPECT_EQ(AchievementData::GetAchievementCompleteProgress(4), 60);
  EXPECT_FALSE(AchievementData::AnyAchievementToTake());

  // Level 6 reads back as 3, yet this call completes the achievement that the first left at 60.
  GunData::SetGunUpgradeLv(4, 6);
  EXPECT_EQ(GunData::GetGunUpgradeLv(4), 3);
  EXPECT_TRUE(AchievementData::AnyAchievementToTake(AchievementsEnum::WEAPONS));
  EXPECT_FALSE(AchievementData::AnyAchievementToTake(AchievementsEnum::KILLS));
  AchievementData::AchievementTakeReward(4);
  EXPECT_FALSE(AchievementData::AnyAchievementToTake());
}

TEST_F(Tables, ABadCellStoresNothingAndLeavesTheTableUsable) {
  UseTwoGuns();
  // The empty clip cell throws before the ammunition is stored, so no half-made purchase remains.
  EXPECT_THROW(GunData::BuyCS(1), TableDataError);
  EXPECT_FALSE(Preferences::HasKey("Gun1Ammo"));
  // Two levels make one upgrade. A gun missing from the table gets row 0, the header's.
  EXPECT_EQ(GunData::GetGunUpgradeCount(2), 1);
  EXPECT_EQ(GunData::GetGunRow(3, 1), 0);
}

TEST_F(Tables, ANegativePriceOrRewardAndAnEndlessMissionAreTableErrors) {
  std::string gun = "1";
  for (int column = 1; column < 30; ++column) gun += column == 13 ? "\t-5000" : "\t1";
  Replace("GUNS", "header\n" + gun);
  EXPECT_THAT([] { GunData::GetGunCost(1, 0); },
              ThrowsMessage<TableDataError>(HasSubstr("Data/GUNS, line 1, column 13: -5000")));

  std::string mission;
  for (int column = 0; column < 90; ++column) {
    mission += column == 0 ? "" : "\t";
    mission += column == 26 ? "-1000" : column == 49 ? "-9" : column == 51 ? "0" : "1";
  }
  Replace("MISSIONS", "header\n" + mission);
  const auto refuses = [](const std::function<void()>& read, int column) {
    EXPECT_THAT(read, ThrowsMessage<TableDataError>(
                          HasSubstr(fmt::format("Data/MISSIONS, line 1, column {}", column))));
  };
  refuses([] { MissionData::GetNormalCoinsReward(GameDifficultyEnum::Easy, 0); }, 26);
  // Column 49 is added to the argument: 8.8 - 9 is below zero and refused, while 9.5 - 9 gives the
  // 0.5 expected below.
  refuses([] { MissionData::GetTimeToTarget(8.8f, 0); }, 49);
  refuses([] { MissionData::GetMaxNormWav(0); }, 51);
  EXPECT_EQ(MissionData::GetTimeToTarget(9.5f, 0), 0.5f);
}

/// A line of `cells` tab-separated cells, all 1 but those given.
std::string LineOf(int cells, const std::map<int, std::string>& given) {
  std::string line;
  for (int column = 0; column < cells; ++column) {
    line += column == 0 ? "" : "\t";
    line += given.contains(column) ? given.at(column) : "1";
  }
  return line;
}

TEST_F(Tables, WhatWouldHealTheBittenOrMakeAFightEndAtOnceOrNeverIsATableError) {
  using enum GameDifficultyEnum;
  constexpr auto kT1 = EnemysNormalType::EnemyT1;
  constexpr auto kNormal = EnemyColorEnum::Normal;
  // Each bad value sits in a column that one getter below reads. Some are too small, such as 0 or
  // -5, others too large, such as 1000000 or 1e30, so upper limits are checked as well.
  Replace("ENEMIES", "header\n" + LineOf(15, {{10, "-90"}, {11, "0"}, {14, "100"}}));
  Replace("ENEMIES_BOSS", "header\n" + LineOf(21, {{8, "0"}, {10, "-5"}, {15, "0"}, {20, "100"}}) +
                              "\n" + LineOf(21, {{16, "1000000"}}));
  Replace("MISSIONS", "header\n" + LineOf(90, {{16, "0"},
                                               {17, "2147483647"},
                                               {19, "0"},
                                               {48, "-100"},
                                               {53, "0"},
                                               {54, "1e30"},
                                               {59, "-1"}}));
  const std::tuple<const char*, int, int, std::function<void()>> refused[] = {
      {"ENEMIES", 1, 10, [] { EnemysData::GetEnemyDMG(kT1, kNormal); }},
      {"ENEMIES", 1, 11, [] { EnemysData::GetEnemyATACKDEALAY(kT1, kNormal); }},
      {"ENEMIES", 1, 14, [] { EnemysData::GetEnemyARMOR(kT1, kNormal); }},
      {"ENEMIES_BOSS", 1, 8, [] { BossData::GetBossHP(1); }},
      {"ENEMIES_BOSS", 1, 10, [] { BossData::GetBossDMG(1); }},
      {"ENEMIES_BOSS", 1, 15, [] { BossData::GetBossIMMUNE(1); }},
      {"ENEMIES_BOSS", 2, 16, [] { BossData::GetBossHIT(2); }},
      {"ENEMIES_BOSS", 1, 20, [] { BossData::GetBossArmor(1); }},
      {"MISSIONS", 1, 16, [] { MissionData::GetConditionToPassKillMode(Easy, 0); }},
      {"MISSIONS", 1, 17, [] { MissionData::GetConditionToPassKillMode(Medium, 0); }},
      {"MISSIONS", 1, 19, [] { MissionData::GetConditionToPassSurvive(Easy, 0); }},
      {"MISSIONS", 1, 48, [] { MissionData::GetDamage(99, 0); }},
      {"MISSIONS", 1, 53, [] { MissionData::GetMaxNormZ(0); }},
      {"MISSIONS", 1, 54, [] { MissionData::GetNormalRespTempo(0); }},
      {"MISSIONS", 1, 59, [] { MissionData::GetAlertCountdown(0); }},
  };
  for (const auto& [table, line, column, read] : refused) {
    EXPECT_THAT(read, ThrowsMessage<TableDataError>(HasSubstr(
                          fmt::format("Data/{}, line {}, column {}", table, line, column))));
  }
  // Column 48 is added to the base damage: 99 - 100 is refused, 100 - 100 gives an accepted 0.
  EXPECT_EQ(MissionData::GetDamage(100, 0), 0);
  EXPECT_EQ(MissionData::GetConditionToPassKillMode(Hard, 0), 1);
  EXPECT_EQ(BossData::GetBossArmor(2), 1);
}

TEST_F(Tables, ABossRotationEndsAtTheFirstEmptyCell) {
  using enum BossAI;
  // Boss 1 stops at the empty fifth cell, so the L after it is ignored; R and r are different
  // moves. Boss 2's line is an error rather than an empty rotation.
  Replace("BOSS_MOVES", "header\n1\tR\tr\tA\t\tL\n\tT");
  EXPECT_THAT(BossMovesData::GetBossMoves(1), testing::ElementsAre(MoveRight, MoveToPlayer, Atack));
  EXPECT_THROW(BossMovesData::GetBossMoves(2), TableDataError);
}

TEST_F(Tables, AnUnknownPackGivesNothing) {
  // The carriage return left on each line must not keep "7" from matching.
  Replace("SpecialIAPS", "ID\r\n7\r\n");
  EXPECT_EQ(SpecialPurchaseData::GetPurchaseRowByID("7"), 1);
  EXPECT_EQ(SpecialPurchaseData::GetWeaponIDByID("ID"), "");
  EXPECT_EQ(PurchaseData::GetRealGold("gold75"), 0);
  EXPECT_EQ(PurchaseData::GetRealPriceInUSD("gold75"), 0);
  EXPECT_EQ(PurchaseData::GetDesc("gold75"), "");
}

std::set<std::string> DrawScenes(GameModeEnum mode, int count) {
  MissionData::StartMission(1, 1, GameDifficultyEnum::Easy, mode);
  std::set<std::string> scenes;
  while (count--) scenes.insert(MissionData::GetMissionScene());
  return scenes;
}

TEST(Missions, EverySceneIsSeenOnceInACycleAndTheLastHoldsNoBoss) {
  // Eleven draws use up a whole cycle, so each round starts with all scenes unseen. The set drops
  // repeats, so a scene drawn twice would make it smaller.
  for (int cycle = 0; cycle < 3; ++cycle) {
    EXPECT_EQ(DrawScenes(GameModeEnum::KillMode, 11).size(), 11u);
  }
  for (int cycle = 0; cycle < 3; ++cycle) {
    const auto scenes = DrawScenes(GameModeEnum::KillBoss, 10);
    EXPECT_EQ(scenes.size(), 10u);
    EXPECT_FALSE(scenes.contains("Level_11"));
  }
  // The boss draws passed over Level_11, which leaves it the one unseen scene when another mode
  // draws next.
  EXPECT_TRUE(DrawScenes(GameModeEnum::SurviveMode, 1).contains("Level_11"));
}

TEST(Missions, ABossWinMovesOnUpToTheLastBossAndMarksNoMission) {
  Global::SetMissionToBoss(0);
  for (int boss = 1; boss <= 7; ++boss) {
    // Global counts bosses from 0 and GetBossMission from 1. The sixth win leaves the count at 5,
    // so the seventh round still gets boss 6.
    EXPECT_EQ(MissionData::GetBossMission(), std::min(boss, 6));
    MissionData::MissionComplete(boss, true);
  }
  EXPECT_EQ(Global::MissionToBoss(), 5);
  EXPECT_FALSE(MissionData::MissionDone(1));
  MissionData::MissionComplete(1, false);
  EXPECT_TRUE(MissionData::MissionDone(1));
}

TEST(Missions, TheRunningTableFollowsTheMode) {
  MissionData::StartMission(2, 2, GameDifficultyEnum::Hard, GameModeEnum::KillBoss);
  EXPECT_EQ(RunningMissionData::GetMissionName(2), BossMissionsData::GetMissionName(2));
  MissionData::StartMission(2, 2, GameDifficultyEnum::Hard, GameModeEnum::SurviveMode);
  EXPECT_EQ(RunningMissionData::GetMissionName(2), MissionData::GetMissionName(2));
  EXPECT_EQ(RunningMissionData::GetNormalCoinsReward(GameDifficultyEnum::Nope, 999), 0);
}

}  // namespace
}  // namespace game
