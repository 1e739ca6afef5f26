/*
 * Plays missions to their end and compares what is stored with what the result screen shows. A
 * Battle is set up, won or lost, and AwaitResult runs it up to the result; money, experience and
 * mission counters are then read from Global and the texts from gameplayMissionStatus. The payment
 * is stored at the win and the screen only counts it up. Tables and the daily bonus are put in
 * place before the Battle is built.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/failure.h"
#include "engine/frame.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/mission_data.h"
#include "menus/sharing/facebook_vell.h"
#include "mission/hud/gui_controller.h"
#include "mission/result/gameplay_mission_status.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "progression/daily/daily_reward_controller.h"
#include "tests/support/battle.h"

namespace game {
namespace {

using support::Battle;
using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

constexpr int kRow = 12;

// Both read the table at each call, so expected values follow a table that OwnTable has put in
// place.
int TableSilver() { return MissionData::GetNormalCoinsReward(GameDifficultyEnum::Easy, kRow); }
int TableGold() { return MissionData::GetGoldCoinsReward(GameDifficultyEnum::Easy, kRow); }

// paid multiplies the table's silver, and shownBonus is the part above 1 that the screen lists:
// for grade B 1.25 is paid and 0.25 shown. counter is the Global counter that must stand at 1
// after the win.
struct GradeCase {
  float health;
  int (*counter)();
  float paid;
  int medal;
  const char* letter;
  float shownBonus;
};

class Grade : public testing::TestWithParam<GradeCase> {};

// Grades change just above 50 and 75, and S needs the full 100: 50 is still C while 50.5 is B.
// Health is set before Win, as the grade follows what is left.
TEST_P(Grade, FollowsTheHealthLeft) {
  const GradeCase& grade = GetParam();
  Battle battle({.row = kRow});
  battle.player->HP = grade.health;
  battle.Win();
  battle.AwaitResult();
  EXPECT_EQ(grade.counter(), 1);
  EXPECT_EQ(Global::SoftBalance(), int(TableSilver() * grade.paid));
  EXPECT_EQ(Global::HardBalance(), TableGold());
  EXPECT_TRUE(MissionData::MissionDone(kRow));

  RunSeconds(2);
  const auto& screen = *battle.mission->gameplayMissionStatus;
  const int bonus = int(TableSilver() * grade.shownBonus);
  EXPECT_EQ(FacebookVell::MissionRank(), grade.medal);
  EXPECT_EQ(screen.Rank->text, grade.letter);
  EXPECT_EQ(screen.Hp->text, fmt::format("{:g}/100", grade.health));
  EXPECT_EQ(screen.Bonus->text, "+ " + std::to_string(bonus));
  EXPECT_EQ(Global::SoftBalance(), int(TableSilver() * grade.paid)) << "the screen paid nothing";
  // Medal 2 has one of these four active and medal 5 has all four, hence the minus one.
  const auto medals = {screen.Rank2, screen.Rank3, screen.Rank4, screen.Rank5};
  EXPECT_EQ(std::ranges::count_if(medals, [](auto medal) { return medal->IsActive(); }),
            grade.medal - 1);
}

// The health drains into the medals a whole point at a time, rounded up, but at the borders the
// screen still shows the grade that was paid.
INSTANTIATE_TEST_SUITE_P(
    , Grade,
    testing::Values(GradeCase{20, Global::MissionCDone, 1, 2, "C", 0},
                    GradeCase{50, Global::MissionCDone, 1, 2, "C", 0},
                    GradeCase{50.5f, Global::MissionBDone, 1.25f, 3, "B", 0.25f},
                    GradeCase{75, Global::MissionBDone, 1.25f, 3, "B", 0.25f},
                    GradeCase{75.5f, Global::MissionADone, 1.5f, 4, "A", 0.5f},
                    GradeCase{99.5f, Global::MissionADone, 1.5f, 4, "A", 0.5f},
                    GradeCase{99.75f, Global::MissionADone, 1.5f, 4, "A", 0.5f},
                    GradeCase{100, Global::MissionSDone, 1.75f, 5, "S", 0.75f}));

/// A table of the player's own, in which this test's mission pays `reward` in `column`.
class OwnTable {
 public:
  OwnTable(int column, const std::string& reward) {
    std::string missions = platform::Resources::LoadText("Data/MISSIONS").value();
    size_t cell = 0;
    // For row 12 this passes 13 line breaks, so the row has line index 13 counted from 0, and
    // column counts from 0 as well; the failure message for the negative reward uses the same
    // numbers. The cell must be followed by a tab, so column cannot be the last one.
    for (int line = 0; line <= kRow; ++line) cell = missions.find('\n', cell) + 1;
    for (int skipped = 0; skipped < column; ++skipped) cell = missions.find('\t', cell) + 1;
    missions.replace(cell, missions.find('\t', cell) - cell, reward);
    platform::WriteFile(overlay_.Path() / "Data/MISSIONS.tsv", missions);
    platform::Resources::SetOverlay(overlay_.Path());
  }

 private:
  platform::TemporaryFolder overlay_;
};

TEST(Payout, StopsAtTheMostThatABalanceHolds) {
  // Near the limit, which the grade then goes beyond.
  const OwnTable table(26, "2147483000");
  ASSERT_EQ(TableSilver(), 2147483000);

  Battle battle({.row = kRow});
  battle.Win();
  battle.AwaitResult();
  // A win at full health pays 1.75 times the table, about 3.76 billion, so the sum must be held at
  // 2147483647 instead of wrapping.
  EXPECT_EQ(Global::SoftBalance(), std::numeric_limits<int>::max());
  EXPECT_EQ(FacebookVell::RewardNormal(), std::numeric_limits<int>::max());
  EXPECT_EQ(battle.mission->gameplayMissionStatus->RewardSilverCoins->text, "2147483647");
}

TEST(Payout, OfANegativeRewardIsAReportedTableErrorThatPaysNothing) {
  const OwnTable table(39, "-1000");
  Battle battle({.row = kRow, .gold = 5});
  battle.Win();
  battle.AwaitResult();
  EXPECT_THAT(engine::LastFailure(), testing::HasSubstr("Data/MISSIONS, line 13, column 39"));
  EXPECT_EQ(engine::FailureCount(), 1);
  engine::ForgetFailures();
  // The silver column is intact, yet no silver is paid either, while the mission still counts as
  // done.
  EXPECT_EQ(Global::HardBalance(), 5);
  EXPECT_EQ(Global::SoftBalance(), 0);
  EXPECT_EQ(Global::MissionDone(), 1);
}

struct BonusCase {
  int step;
  bool won;
  const char* banner;
  int silver;
  int experience;
};

class LoginBonus : public testing::TestWithParam<BonusCase> {};

TEST_P(LoginBonus, MultipliesTheDaysFirstMission) {
  const BonusCase& bonus = GetParam();
  // The step must be stored before the Battle is built, which shows its banner and uses the bonus
  // up at once.
  DailyRewardController::SetRewardNo(bonus.step);
  Battle battle({.row = kRow, .dailyBonus = true});
  EXPECT_EQ(battle.mission->guicontroller->BonusText->text, bonus.banner);
  EXPECT_FALSE(DailyRewardController::CanGetDailyReward());

  battle.mission->Exp = 7;
  // Health 80 earns grade A, the 1.5 in the expected silver. With 0 the battle is lost without a
  // call to Win, and only experience is paid: 7 x 3 = 21.
  battle.player->HP = bonus.won ? 80 : 0;
  if (bonus.won) battle.Win();
  battle.AwaitResult();
  RunSeconds(1);
  EXPECT_EQ(Global::SoftBalance(), int(TableSilver() * 1.5f * bonus.silver));
  EXPECT_EQ(Global::Exp(), 7 * bonus.experience);
}

INSTANTIATE_TEST_SUITE_P(, LoginBonus,
                         testing::Values(BonusCase{0, true, "Silver x2", 2, 1},
                                         BonusCase{1, true, "XP x2", 1, 2},
                                         BonusCase{2, true, "Silver x3", 3, 1},
                                         BonusCase{3, false, "XP x3", 0, 3},
                                         BonusCase{4, true, "Silver+XP x4", 4, 4}));

TEST(ResultScreen, CannotBeLeftUntilTheExperienceIsIn) {
  Battle battle;
  battle.mission->Exp = 60;
  battle.mission->Headshots = 9;
  battle.Win();
  battle.AwaitResult();
  const auto screen = battle.mission->gameplayMissionStatus;
  battle.Tap<GameplayMissionStatus>();
  RunSeconds(2);
  ASSERT_EQ(engine::SceneName(), "Level_01");
  EXPECT_EQ(screen->Lv->text, "Lv. 2");
  // Level 1 takes 50 points, so 60 leaves 10 of the 450 that level 2 takes.
  EXPECT_EQ(screen->Exp->text, "10/450");
  EXPECT_EQ(screen->Headshots->text, "9");

  battle.PressBack();
  RunFrames();
  EXPECT_EQ(engine::SceneName(), "Menu3.0");
  EXPECT_FALSE(GameController::isInGame);
}

TEST(ResultScreen, CountsUpWhatWasStoredWholeAtTheWin) {
  Battle battle({.row = kRow});
  battle.mission->Exp = 600;
  battle.Win();
  ASSERT_TRUE(RunUntil([&] { return Global::MissionDone() == 1; }, 5));
  EXPECT_FALSE(battle.mission->gameplayMissionStatus->IsLive());
  EXPECT_EQ(Global::Exp(), 600);
  EXPECT_EQ(Global::Lvl(), 3);
  EXPECT_TRUE(MissionData::MissionDone(kRow));
  EXPECT_EQ(Global::LastGameStatus(), LastGame::WIN);
  EXPECT_EQ(Global::SoftBalance(), int(TableSilver() * 1.75f));
  EXPECT_EQ(Global::HardBalance(), TableGold());

  battle.AwaitResult();
  const auto screen = battle.mission->gameplayMissionStatus;
  EXPECT_EQ(screen->Lv->text, "Lv. 1");
  std::set<std::string> levelsShown;
  // The label is sampled at each poll and the set drops repeats, so a level that was skipped would
  // be missing from it.
  EXPECT_TRUE(RunUntil([&] {
    levelsShown.insert(screen->Lv->text);
    return screen->CanExitToMenu;
  }));
  EXPECT_THAT(levelsShown, testing::ElementsAre("Lv. 1", "Lv. 2", "Lv. 3"));
  // 600 less 50 for level 1 and 450 for level 2 leaves 100.
  EXPECT_EQ(screen->Exp->text, "100/550");
  EXPECT_EQ(Global::Exp(), 600);
}

}  // namespace
}  // namespace game
