/*
 * Checks the campaign map: that it fits each screen, where its markers stand, what a briefing
 * says, and what a restart keeps. Most tests play in this process, set rows of the mission tables
 * directly and reload the menu scene, which builds the markers afresh. The Restarts tests start
 * the game as a new process each time over one data folder, so what they find again can have come
 * only from the save. Town positions in kit::kTowns serve as the measure for the markers.
 */
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/boss_missions_data.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mission_data.h"
#include "menus/menu_controller.h"
#include "progression/map/mission_on_map.h"
#include "progression/map/mission_popup.h"
#include "scenes/kit/measures.h"
#include "scenes/kit/space.h"
#include "tests/support/playthrough.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;
using support::Shopper;
using Labels = std::vector<std::string>;

Labels MarkerLabels() {
  Labels labels;
  for (const auto& marker : engine::FindAll<MissionOnMapv2>())
    labels.push_back(marker->MissionNo->text);
  return labels;
}

/// From the left of the map. No two towns have the same.
std::vector<float> MarkerPlaces() {
  std::vector<float> places;
  for (const auto& marker : engine::FindAll<MissionOnMapv2>()) {
    places.push_back(marker->Owner()->LocalPosition().x);
  }
  return places;
}

// Markers are made when the scene loads, so changes to the tables show on the map only after this.
void Revisit(Shopper& player) {
  engine::LoadScene("Menu3.0");
  player.Do("wait 0.2");
}

class MapOnEveryScreen : public testing::TestWithParam<std::pair<int, int>> {};

// The towns, the legend in the south-east and the villages nearest it, in the map's own space.
TEST_P(MapOnEveryScreen, ShowsEveryTownAndTheLegendWhole) {
  host::Options options = playtest::DefaultOptions();
  std::tie(options.width, options.height) = GetParam();
  support::Playthrough game(options);
  // The back key puts the day's reward away.
  game.Do(support::SaveScript("middle") + "menu\nwait 1\nback\nwait 1.5\ntap ButtonPlay\nwait 1");

  const auto map = engine::FindObject("Campaign map");
  // The visible part in units around the middle of the screen, less the bar at the top, which
  // would cover the map.
  const engine::Rect screen{-kit::ScreenSize() / 2.f,
                            kit::ScreenSize() / 2.f - engine::Vec2(0, kit::kTopBarHeight)};
  const auto shown = [&](engine::Vec2 at, engine::Vec2 size) {
    // Two opposite corners are enough, because the areas and the screen are both upright
    // rectangles.
    for (const engine::Vec2 corner : {at - size / 2.f, at + size / 2.f}) {
      if (!screen.Contains(engine::Vec2(map->WorldPose().Apply({corner, 0})))) return false;
    }
    return true;
  };
  for (const kit::Town& town : kit::kTowns) {
    EXPECT_TRUE(shown({town.x, town.y}, {190, 40})) << town.name;
  }
  EXPECT_TRUE(shown({712, -305}, {250, 118})) << "the legend";
  EXPECT_TRUE(shown({480, -120}, {90, 30})) << "Dunmark";
  EXPECT_TRUE(shown({520, 265}, {90, 30})) << "Yarrow";

  const auto sheet = map->GetInChildren<engine::SpriteRenderer>();
  // The reverse check: the corners of the visible part, taken into the sheet's own space, must lie
  // on the sheet. Together with the towns this bounds the map's scale from both sides.
  for (const engine::Vec2 corner : {screen.min, screen.max}) {
    const engine::Vec3 onSheet = sheet->Owner()->WorldPose().Unapply({corner, 0});
    EXPECT_TRUE(sheet->Bounds().Contains(engine::Vec2(onSheet))) << "the desk shows at a corner";
  }
}

INSTANTIATE_TEST_SUITE_P(CampaignMap, MapOnEveryScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                         std::pair(1600, 720)));

TEST(CampaignMap, GivesTheBossASpotOfHisOwnAndDrawsABadSpotAgain) {
  Shopper player({});
  Global::SetMissionToBoss(0);
  MissionData::SetMissionPlaceHolder(2, 3);
  // There is no town 99, so this spot has to be drawn again. The boss below is given spot 3, which
  // a mission already holds.
  MissionData::SetMissionPlaceHolder(3, 99);
  BossMissionsData::SetBossMissionPlaceHolder(1, 3);
  for (int visit = 0; visit < 3; ++visit) {
    Revisit(player);
    const auto places = MarkerPlaces();
    // Three missions and the boss, each at a different place.
    EXPECT_EQ(std::set(places.begin(), places.end()).size(), 4u);
    // The mission keeps the spot set for it through all the visits, and it is the boss who has to
    // move.
    EXPECT_EQ(MissionData::GetMissionPlaceHolder(1), 3);
    EXPECT_NE(BossMissionsData::GetBossMissionPlaceHolder(1), 3);
  }
  EXPECT_EQ(MarkerLabels(), (Labels{"Boss no.1", "Mission no.1", "Mission no.2", "Mission no.3"}));

  GunData::SetPrimaryWeapon(2);
  // The boss's marker comes first, so a tap without an index lands on it.
  player.Do("tap ButtonPlay\ntap MissionOnMapv2\nwait 1.1");
  EXPECT_TRUE(ShowsText("Objective: Kill Boss."));
  player.Do("tap-text Play\nwait 1.7\ntap PlayMission\nuntil text \"BOSS FIGHT\" 1");
}

TEST(CampaignMap, GoesOnPastTheLastRowOfTheTableWithMarkersThatKeepTheirSpots) {
  Shopper player({});
  // Completes missions 1 to 119, which makes number 120 the next.
  for (int mission = 1; mission < 120; ++mission) MissionData::MissionComplete(mission, false);
  Revisit(player);
  const auto places = MarkerPlaces();
  Revisit(player);
  for (int i = 0; i < Global::MissionsOnMap; ++i) {
    // Markers at this town are left out, because its spot is the one that is not remembered.
    if (places[i] == kit::kTowns[5].x) continue;
    EXPECT_EQ(MarkerPlaces()[i], places[i]) << i;
  }
  EXPECT_EQ(MissionData::GetMissionPlaceHolder(90), -1);
  player.Do("tap ButtonPlay\ntap-text \"Mission no.120\"");
  // Past the table's end, row 90 is played again and again, while the number shown to the player
  // goes on to 120.
  EXPECT_EQ(MissionData::MissionToRun, 90);
  EXPECT_EQ(MissionData::MissionToRuntxt, 120);
}

TEST(Briefing, StaysWhenItIsOpenedAgainBeforeItHasQuiteGone) {
  Shopper player({});
  const auto menu = MenuController::instance;
  // The second marker is tapped 0.7 seconds after the back key, while the first briefing is still
  // on its way out. The long wait lets that closing finish, which must not take the new briefing
  // with it.
  player.Do(
      "tap ButtonPlay\ntap MissionOnMapv2\nwait 1.1\nback\nwait 0.7\ntap MissionOnMapv2 1\nwait "
      "10");
  ASSERT_TRUE(menu->MissionPopup->IsActive());
  std::string orders = engine::FindAll<MissionOnMapv2>()[1]->Desc;
  // The tables write a line break as a slash.
  std::ranges::replace(orders, '/', '\n');
  EXPECT_EQ(menu->MissionPopup->Get<MissionPopup>()->Desc->text, orders);
  player.Do("tap BackButton\nwait 1.1\ntap ButtonBackMap\nwait 0.7\ntap ButtonPlay");
}

TEST(Briefing, NamesTheTownThatItsMarkerStandsAt) {
  Shopper player({});
  Global::SetMissionToBoss(0);
  Revisit(player);
  player.Do("tap ButtonPlay");
  const auto markers = engine::FindAll<MissionOnMapv2>();
  ASSERT_EQ(markers.size(), 4u);
  for (size_t i = 0; i < markers.size(); ++i) {
    // Compared exactly, because a marker takes over the town's coordinates unchanged.
    const engine::Vec2 spot(markers[i]->Owner()->LocalPosition());
    const auto town = std::ranges::find_if(
        kit::kTowns, [&](const kit::Town& town) { return spot == engine::Vec2(town.x, town.y); });
    ASSERT_NE(town, kit::kTowns.end()) << i;
    // The boss's marker is made first.
    const bool boss = i == 0;
    const int row = markers[i]->Nr;
    std::string orders =
        boss ? BossMissionsData::GetMissionDesc(row) : MissionData::GetMissionDesc(row);
    std::string title =
        boss ? BossMissionsData::GetMissionName(row) : MissionData::GetMissionName(row);
    // Puts the town's name into the text from the table. The title gets the same treatment below,
    // but keeps its slashes.
    orders = MissionOnMapv2::AtPlace(orders, town->name);
    std::ranges::replace(orders, '/', '\n');
    player.Do(fmt::format("tap MissionOnMapv2 {}\nwait 10", i));
    const auto& popup = *MenuController::instance->MissionPopup->Get<MissionPopup>();
    EXPECT_EQ(popup.Desc->text, orders) << i;
    EXPECT_EQ(popup.Name->text, "Mission: " + MissionOnMapv2::AtPlace(title, town->name)) << i;
    player.Do("tap BackButton\nwait 1.1");
  }
}

/// Starts of the app that share one save.
class Restarts : public testing::Test {
 protected:
  // Each start has a seed of its own, so a map that looks the same again was read from the save
  // and not drawn alike by chance. The clock is set to 10:00 on the given day of March.
  playtest::Answer Play(int day, const std::string& script) {
    return support::PlayInNewProcess(
        fmt::format("--data-dir '{}' --seed {} --clock '2026-03-{:02} 10:00:00'",
                    data_.Path().string(), ++starts_, day),
        "pref TutorialDone 1\npref vandrupel 1\n" + script);
  }

  static bool Shows(const playtest::Answer& state, const std::string& text) {
    // Searches all texts on the screen at once for a part, so "Mission no.1" would also be found
    // in "Mission no.10".
    return state["texts"].dump().find(text) != std::string::npos;
  }

 private:
  platform::TemporaryFolder data_;
  int starts_ = 0;
};

TEST_F(Restarts, KeepTheMapAndTheLevelThatAWinHasChanged) {
  const auto won = Play(2, R"(
      pref PrimaryWeapon 2
      menu
      wait 1.1
      tap CloseRewardPaneButton
      wait 1.1
      tap ButtonPlay
      tap-text "Mission no.1"
      wait 1.1
      tap-text Play
      wait 1.7
      tap BuyOneMedKit
      tap Button1
      tap PlayMission
      until text "NEW ZOMBIE"
      until text "Tap to continue"
      tap-text "Tap to continue"
      fight
      tap NavToMenu
      menu
      until text "Level 2!" 1
      tap CloseLevelUpPopup
      tap ButtonPlay
      wait 1
      find MissionOnMapv2)");
  // The same day again, so that no new daily reward gets in the way of the tap on the play button.
  const auto kept = Play(2, "menu\ntap ButtonPlay\nwait 1\nfind MissionOnMapv2");
  for (int i = 0; i < Global::MissionsOnMap; ++i) {
    // The one spot that is never remembered.
    if (won["objects"][i]["position"][1] == kit::kTowns[5].y) continue;
    EXPECT_EQ(kept["objects"][i]["screen"], won["objects"][i]["screen"]) << i;
  }

  const auto state = Play(2, "menu\ntap ButtonPlay\nwait 1\nstate");
  // The win has moved the map on by one mission, and the congratulation on the new level was
  // closed before and must not come back.
  EXPECT_TRUE(Shows(state, "Mission no.4"));
  EXPECT_FALSE(Shows(state, "Mission no.1"));
  EXPECT_FALSE(Shows(state, "Level 2!"));
}

TEST_F(Restarts, CarryTheLoginStreakThroughAWeekUntilTwoDaysAreMissed) {
  // Pairs of a day and the reward number expected on it. A second start on day 3 changes nothing.
  // Missing day 5 leaves the number at 2 on day 6, and missing days 10 and 11 sets it back to 0 on
  // day 12.
  const std::pair<int, int> steps[] = {{2, 0}, {3, 1}, {3, 1}, {4, 2}, {6, 2},
                                       {7, 3}, {8, 4}, {9, 5}, {12, 0}};
  for (const auto& [day, step] : steps) {
    const auto stored = Play(day, "menu\nwait 1.1\ntap CloseRewardPaneButton\npref RewardNo");
    // A number that has never been stored reads as null and counts as 0.
    EXPECT_EQ(stored["value"].is_null() ? 0 : stored["value"].get<int>(), step) << "day " << day;
  }
}

}  // namespace
}  // namespace game
