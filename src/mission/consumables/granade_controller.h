#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace game {

class WaveManagerv2;

/// A grenade that needs no stock and can be thrown once. It kills every zombie, or drives them
/// back.
class GranadeController : public engine::Component, public IClickable {
 public:
  engine::Ref<WaveManagerv2> wavemanager;
  using Needs = engine::Needs<&GranadeController::wavemanager>;
  bool Retreat = false;
  /// What a throw sets its wait to. A grenade is ready only while its wait is 0.
  float Timeforgranade = 30;
  float WaitTime = 0;
  float RetreatTimeforgranade = 30;
  float RetreatWaitTime = 0;

  float Clicked() override;
  void NormalGranade();
  void RetreatGranade();
};

}  // namespace game
