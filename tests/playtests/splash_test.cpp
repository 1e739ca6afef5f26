/*
 * Checks that the splash scene gives way to the menu by itself for a new player, who gets no skip
 * button, and at a tap on Skip once the tutorial is done.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "foundation/start_scene.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

void ShowSplash(support::Playthrough& game) {
  game.Do("menu");
  engine::GameObject::Create("Quick loader")->Add<QuickLoader>();
  game.Do("until scene Intro_level1 1\nwait 1");
}

TEST(Splash, ANewPlayerWaitsItOut) {
  support::Playthrough game;
  ShowSplash(game);
  EXPECT_FALSE(engine::Find<StartScene>()->SkipButton->IsActive());
  game.Do("until scene Menu3.0 3");
}

TEST(Splash, CanBeSkippedAfterTheTutorial) {
  support::Playthrough game;
  // Set before the splash loads, so that the scene already finds it when it decides about the
  // button.
  game.Do("pref TutorialDone 1");
  ShowSplash(game);
  game.Do("tap-text Skip\nuntil scene Menu3.0 0.5");
}

}  // namespace
}  // namespace game
