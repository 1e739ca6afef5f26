/*
 * Checks the loading screen between menu and mission: the figure and texts on its card, the map it
 * loads, and its hold on the mission until the player goes on. Each test sends a Playthrough a
 * script that ends on this screen, then reads the LoadingGame object itself. Where a test needs a
 * new zombie of its choice, WithNewZombie writes a changed missions table and its Options point
 * the game to it. That object must be made before the Playthrough and outlive it, because the
 * table lies in a temporary folder.
 */
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/mission_data.h"
#include "foundation/tables/table.h"
#include "menus/loading/loading_game.h"
#include "menus/loading/zombie_descriptions.h"
#include "menus/menu_controller.h"
#include "mission/game_controller.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

// Script step that ends once the mission is loaded and the screen waits for the player.
constexpr const char* kReady = "until text \"Tap to continue\"";
constexpr int kBossFigures = 2;

struct Card {
  int mission;
  const char* mode;
  /// The zombie types from 0, then the two bosses. -1 for none.
  int figure;
  // Compared only when figure is a zombie type, so for a boss or no figure it can stay empty.
  engine::Color tint;
  /// The zombie whose description is read out, or 0.
  int zombie;
};

// Looks the screen up at each call and needs it to be there, so tests that expect it gone use Find
// instead.
LoadingGame& Loader() { return *engine::Find<LoadingGame>(); }

/// The figures that are up, in the order of Card::figure.
std::vector<int> ShownFigures() {
  const LoadingGame& loader = Loader();
  std::vector<int> shown;
  for (int type = 0; type < kEnemyTypeCount; ++type) {
    if (loader.Zombies[type]->IsActive()) shown.push_back(type);
  }
  for (int boss = 0; boss < kBossFigures; ++boss) {
    if (loader.Bosses[boss]->IsActive()) shown.push_back(kEnemyTypeCount + boss);
  }
  return shown;
}

void ExpectCard(const Card& card) {
  const LoadingGame& loader = Loader();
  const bool boss = std::string_view(card.mode) == "boss";
  EXPECT_EQ(loader.Title->text, boss ? "BOSS FIGHT" : "NEW ZOMBIE");
  EXPECT_EQ(loader.ZombieDesc2->text, boss ? "BOSS IS VULNERABLE WHEN IT TURNS RED" : "");
  // Zombies count from 1 and descriptions from 0, so zombie 11 reads entry 10. A number beyond the
  // list throws instead of reading past it.
  EXPECT_EQ(loader.ZombieDesc->text, card.zombie == 0 ? "" : zombiedesc.at(card.zombie - 1));
  // Comparing the whole list also catches a second figure left up beside the right one.
  EXPECT_EQ(ShownFigures(), card.figure < 0 ? std::vector<int>() : std::vector{card.figure});
  if (card.figure >= 0 && card.figure < kEnemyTypeCount) {
    EXPECT_EQ(loader.ZombiesRenderer[card.figure]->material.tint, card.tint);
  }
}

class LoadingCard : public testing::TestWithParam<Card> {};

TEST_P(LoadingCard, ShowsTheMissionsNewZombieOrItsBoss) {
  const Card& card = GetParam();
  support::Playthrough game;
  game.Do(fmt::format("pref TutorialDone 1\nmission {} {} easy", card.mission, card.mode));
  ExpectCard(card);
  game.Do(kReady);
  // Checked again after loading, since the card must not change while the map comes in.
  ExpectCard(card);
}

// Zombies 11 and 12 share figure 2 and differ only in tint and description, so the pair shows that
// the tint follows the zombie and not its type.
INSTANTIATE_TEST_SUITE_P(, LoadingCard,
                         testing::Values(Card{6, "boss", kEnemyTypeCount, {}, 0},
                                         Card{7, "boss", kEnemyTypeCount + 1, {}, 0},
                                         Card{6, "kill", 2, engine::kWhite, 11},
                                         Card{20, "survive", 2, {0.15f, 1, 0}, 12}));

/// The missions' table, with the same new zombie in all of them, or none for 0.
class WithNewZombie {
 public:
  // Copies the game's own table cell by cell and swaps only the card column, so missions keep
  // their other settings. The copy goes under the same relative path that Load reads.
  explicit WithNewZombie(int zombie) {
    constexpr int kCardColumn = 85;
    const Table missions = Table::Load("Data/MISSIONS");
    std::vector<std::string> lines;
    for (int line = 0; line < missions.LineCount(); ++line) {
      std::vector<std::string> cells;
      for (int column = 0; column < missions.CellCount(line); ++column) {
        const bool isCard = line > 0 && column == kCardColumn;
        cells.push_back(isCard ? std::to_string(zombie) : missions.At(line, column).Text());
      }
      lines.push_back(fmt::format("{}", fmt::join(cells, "\t")));
    }
    std::filesystem::create_directory(folder_.Path() / "Data");
    platform::WriteFile(folder_.Path() / "Data" / "MISSIONS.tsv",
                        fmt::format("{}", fmt::join(lines, "\n")));
  }

  host::Options Options() const {
    host::Options options = playtest::DefaultOptions();
    options.resources = folder_.Path();
    return options;
  }

 private:
  // Keeps the folder for as long as this object lives, so what Options returns is good only that
  // long.
  platform::TemporaryFolder folder_;
};

TEST(LoadingScreen, ShowsNoFigureForAMissionWithoutANewZombieAndStillGoesOn) {
  const WithNewZombie table(0);
  support::Playthrough game(table.Options());
  game.Do("pref TutorialDone 1\nmission 6 kill easy");
  // Proves that the rewritten table is the one in use before the card is judged by it.
  ASSERT_EQ(MissionData::GetZombieIDinLoader(6), 0);
  ExpectCard({6, "kill", -1, {}, 0});
  game.Do(std::string(kReady) + "\ntap-text \"Tap to continue\"\nwait 0.1");
  EXPECT_FALSE(engine::Find<LoadingGame>());
  EXPECT_FALSE(GameController::isPause);
}

struct Written {
  int zombie;
  std::string_view description;
};

class WrittenDescription : public testing::TestWithParam<Written> {};

TEST_P(WrittenDescription, IsReadOutInTheLinesItIsWrittenIn) {
  const auto& [zombie, description] = GetParam();
  const WithNewZombie table(zombie);
  support::Playthrough game(table.Options());
  game.Do(fmt::format("pref TutorialDone 1\nmission 6 kill easy\n{}", kReady));
  // The line breaks belong to the expected text, so wrapping a description differently fails here.
  EXPECT_EQ(Loader().ZombieDesc->text, description);
  // The zombies of one type follow each other, kEnemyColorCount to a type. Taking 1 off first
  // keeps the last of a type from counting as the next type.
  EXPECT_EQ(ShownFigures(), std::vector{(zombie - 1) / kEnemyColorCount});
}

INSTANTIATE_TEST_SUITE_P(
    , WrittenDescription,
    testing::Values(
        Written{1,
                "They didn't know what kind of soldiers they would\nbecome in that top secret "
                "camp."},
        Written{2,
                "They had probably eaten some stale human flesh\nand started to rot. Now they are "
                "weaker but faster."},
        Written{3,
                "People already sick and turned into a zombie become\na real abomination. Now "
                "they are slower but stronger."},
        Written{4,
                "People who became zombies as prisoners react more\nagressively each time they "
                "are hit."},
        Written{5,
                "The great appetite for flesh greatly enhances\ntheir combat skills. Now they are "
                "ferocious."},
        Written{6,
                "The most popular zombie unit in New Era of Great\nEmpire. Their intellect is "
                "similar to human."},
        Written{32, "Suiciders without guts are quicker, but easier to kill."},
        Written{45,
                "Excessive consumption of human blood caused their\nhunger to be insatiable. They "
                "are extremely powerful\nnow."}));

TEST(LoadingScreen, HoldsTheMissionUntilItIsLoadedAndThenGoesOnByTheBackKey) {
  support::Playthrough game;
  game.Do("pref TutorialDone 1\nmission 6 kill easy");
  EXPECT_FALSE(Global::BackAction);
  bool ran = false;
  // A marker to see what CloseLoader does while loading is still under way: it has to drop the
  // action without running it, and leave the screen up and the game paused.
  Global::BackAction = [&ran] { ran = true; };
  Loader().CloseLoader();
  EXPECT_FALSE(Global::BackAction);
  EXPECT_FALSE(ran);
  ASSERT_TRUE(engine::Find<LoadingGame>());
  EXPECT_TRUE(GameController::isPause);

  game.Do(kReady);
  // The scene has changed by now, yet the screen is still up: it outlives the scene it came with,
  // and the mission waits paused beneath it.
  EXPECT_NE(engine::SceneName(), "LoadGame");
  EXPECT_TRUE(GameController::isPause);
  game.Do("back\nwait 0.1");
  EXPECT_FALSE(engine::Find<LoadingGame>());
  EXPECT_FALSE(GameController::isPause);
}

TEST(LoadingScreen, LoadsTheFirstMapForTheTutorial) {
  support::Playthrough game;
  game.Do("pref TutorialDone 1\nmenu");
  // The flag outranks the mission's own choice of map, so even mission 30 starts on the first one.
  MenuController::IsTutorial = true;
  game.Do(fmt::format("mission 30 kill easy\n{}", kReady));
  EXPECT_EQ(engine::SceneName(), "Level_01");
}

}  // namespace
}  // namespace game
