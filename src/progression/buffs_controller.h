#pragma once

#include <deque>
#include <vector>

#include "engine/scene/game_object.h"

namespace game {

class EnemyController;
class PlayerController;
class WaveManagerv2;

/// Short-lived help in a battle, for a control or an animation cue to call on.
class BuffsController : public engine::Component {
 public:
  engine::Ref<PlayerController> player;
  engine::Ref<WaveManagerv2> wavemanager;
  using Needs = engine::Needs<&BuffsController::player, &BuffsController::wavemanager>;
  /// How many seconds the timed ones last.
  int BuffTime = 5;

  /// These two raise the maximum along with the value.
  void Armor();
  void HP();
  /// Halves every zombie's health.
  void AirStrike();
  /// Slows the zombies on the field. Those that come later keep their pace, and two slow-downs
  /// add up and end one after the other.
  void EnemySlowDown();
  /// Ends the oldest slow-down, for those of its zombies that are still about.
  void EnemySlowDownOff();

  /// These two only run their clocks.
  void DoubleDamage() { Invoke(&BuffsController::DoubleDamageOff, float(BuffTime)); }
  void DoubleMagazine() { Invoke(&BuffsController::DoubleMagazineOff, float(BuffTime)); }
  void DoubleDamageOff() {}
  void DoubleMagazineOff() {}

 private:
  std::deque<std::vector<engine::Ref<EnemyController>>> slowed_;
};

}  // namespace game
