#pragma once

#include "engine/scene/scene.h"

namespace game {

class EnemyController;

/// A spawn point. It gives each zombie a colour and a way of moving by the mission's weights.
class ZombieSpawner : public engine::Component {
 public:
  void Start() override;
  engine::Ref<EnemyController> Spawn(const engine::Template& source);

 private:
  static void RandColor(EnemyController& zombie);
  static void RandAI(EnemyController& zombie);
};

}  // namespace game
