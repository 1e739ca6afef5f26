/*
 * Takes the example panel from an unmet condition to a rating, using the shared rater and
 * parameters laid over the built-in ones. Counters raised through the panel make the trigger's
 * conditions hold, the trigger then opens the window, and the window's rating closes it.
 */
#include "services/rater/rater_example.h"

#include <gmock/gmock.h>

#include "platform/resources.h"
#include "platform/system.h"
#include "tests/support/frames.h"
#include "tests/support/rater_setup.h"

namespace Zanth::Rater::Example {
namespace {

using testing::Contains;

TEST(RaterExample, SetsTheCountersOpensItsWindowForATriggerAndTakesTheRating) {
  const support::ParameterOverlay overlay(
      support::RaterSettings({{"apprater_config_url", ""}, {"apprater_cond_gamesession", "1"}}));
  platform::Resources::SetOverlay(overlay.Path());
  platform::System::OverrideReachability(platform::Reachability::Wifi);
  const auto root = engine::GameObject::Create("Panel");
  const auto example = root->Add<RaterExample>();
  const auto window = example->window = root->AddChild("Window");
  window->SetActive(false);
  const auto rating = window->Add<RaterWindow>();
  support::RunFrames();

  EXPECT_THAT(example->PanelLines(), Contains("trigger show_apprater_2: ConditionsNotSatisfied"));
  example->AddSession();
  example->AddGameWin();
  example->AddGameWin();
  example->AddGameLose();
  // Two wins and a loss give 2 + 1 = 3 games and a balance of 2 - 1 = 1. The loss came last, so
  // the row of wins is back at 0.
  for (const char* line : {"session: 1", "gameCounter: 3", "gameBalance: 1", "wonInARow: 0",
                           "trigger show_apprater_2: Ok"}) {
    EXPECT_THAT(example->PanelLines(), Contains(line));
  }

  example->TryTrigger("show_apprater_2");
  ASSERT_TRUE(window->IsActive());
  // A 7 is not taken as a rating and leaves the window open for the 2.
  rating->RateAction(7);
  EXPECT_TRUE(window->IsActive());
  rating->RateAction(2);
  EXPECT_FALSE(window->IsActive());
  EXPECT_TRUE(StandardRater::Instance()->HasRatedAlready());
}

}  // namespace
}  // namespace Zanth::Rater::Example
