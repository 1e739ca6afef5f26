#pragma once

#include <string>

#include "mission/game_controller.h"
#include "mission/player/player_controller.h"
#include "tests/support/frames.h"

namespace support {

struct BattleOptions {
  game::GameModeEnum mode = game::GameModeEnum::KillMode;
  int row = 1;
  game::GameDifficultyEnum difficulty = game::GameDifficultyEnum::Easy;
  std::string scene = "Level_01";
  /// The primary gun; 0 for none.
  int gun = 1;
  int silver = 0;
  int gold = 0;
  int armour = 0;
  /// Without them the track stays empty but for what the test spawns.
  bool waves = false;
  bool dailyBonus = false;
  /// Leaves the map its own, so that the first frame may be that of its intro.
  bool cutscenes = false;
  /// Run on the scene before the loading screen hands it over, for instance to give it cutscenes,
  /// which it otherwise lacks.
  std::function<void(game::GameController&)> prepare;
};

/// A real mission scene in its first frame of fighting. Set up a second gun, boosts, stocks and a
/// mercenary in the tables beforehand.
class Battle {
 public:
  explicit Battle(const BattleOptions& options = {});

  /// Where an object of the HUD is on the screen.
  engine::Vec2 PointOf(engine::Ref<engine::GameObject> control) const;

  /// Taps the first showing control of that class with a finger.
  template <class Control>
  void Tap() const {
    support::Tap(PointOf(engine::Find<Control>()->Owner()));
  }
  void PressBack() const;

  /// Meets the goal, as the last kill or second would.
  void Win();
  /// Runs until the result screen shows. Throws if it does not.
  void AwaitResult() const;

  engine::Ref<game::GameController> mission;
  engine::Ref<game::PlayerController> player;
};

}  // namespace support
