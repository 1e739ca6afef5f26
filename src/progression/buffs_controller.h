#pragma once

#include "engine/scene/game_object.h"

namespace game {

class PlayerController;
class WaveManagerv2;

/// Short-lived help in a battle, for a control or an animation cue to call on.
class BuffsController : public engine::Component {
 public:
  engine::Ref<PlayerController> player;
  engine::Ref<WaveManagerv2> wavemanager;
  /// How many seconds the timed ones last.
  int BuffTime = 5;

  /// These two raise the maximum along with the value.
  void Armor();
  void HP();
  /// Halves every zombie's health.
  void AirStrike();
  /// Its end speeds up whoever is on the field by then, slowed or not.
  void EnemySlowDown();
  void EnemySlowDownOff();

  /// These two only run their clocks.
  void DoubleDamage() { Invoke(&BuffsController::DoubleDamageOff, float(BuffTime)); }
  void DoubleMagazine() { Invoke(&BuffsController::DoubleMagazineOff, float(BuffTime)); }
  void DoubleDamageOff() {}
  void DoubleMagazineOff() {}
};

}  // namespace game
