#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "foundation/enums.h"

namespace game {

/// One wave: a list of zombie templates, rolled in advance from the mission's weights.
class Wavev2 {
 public:
  Wavev2(int count, int mission, GameModeEnum mode);

  /// Null once the wave is over.
  const engine::Template* TakeEnemy();

 private:
  /// One of the running wave manager's templates; null when no type has any weight.
  const engine::Template* RandEnemy(int mission) const;

  std::vector<const engine::Template*> Enemys_;
  size_t EnemysCounter_ = 0;
  GameModeEnum Gamemode_;
};

}  // namespace game
