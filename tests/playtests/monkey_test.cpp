/*
 * Lets random play loose on several saves, with and without a network, and checks that the menu
 * can be reached again. A second test breaks the game on purpose to show that the monkey and
 * escape commands do notice trouble.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using platform::Reachability;
using testing::HasSubstr;

struct Monkey : testing::TestWithParam<std::tuple<const char*, Reachability>> {};

TEST_P(Monkey, BreaksNothingAndFindsItsWayBack) {
  const auto [save, network] = GetParam();
  host::Options options = playtest::DefaultOptions();
  options.network = network;
  support::Playthrough game(options);
  game.Do(support::SaveScript(save));
  EXPECT_THAT(game.Do("monkey 120")["scenes"].dump(), HasSubstr("Menu3.0"));
  game.Do("escape\nmonkey 120\nescape");
}

// Three saves by two network states make six runs.
INSTANTIATE_TEST_SUITE_P(, Monkey,
                         testing::Combine(testing::Values("new", "middle", "finished"),
                                          testing::Values(Reachability::None, Reachability::Wifi)));

TEST(MonkeyChecks, NoticeADebtAndAScreenWithNoWayOut) {
  support::Playthrough game;
  game.Do(support::SaveScript("middle") + "menu\nescape");
  Global::SetHardBalance(-1);
  // RunLine hands back the complaint as a result to inspect, where a failing Do would throw.
  EXPECT_THAT(playtest::RunLine(game.session, "monkey 1").dump(), HasSubstr("gold is at -1"));

  // Clears the debt, so that the next complaint can only be about the missing exit.
  Global::SetHardBalance(0);
  // With no colliders to tap and the back button off, neither way out remains.
  for (const auto& object : engine::FindAll<engine::Collider>()) object->Owner()->SetActive(false);
  MenuController::BackButtonActive = false;
  EXPECT_THAT(playtest::RunLine(game.session, "escape").dump(), HasSubstr("no way out"));
}

}  // namespace
}  // namespace game
