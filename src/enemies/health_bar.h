#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// The geometry of an overhead health bar, whose centred fill shrinks towards one end.
struct HealthBarLayout {
  engine::Vec3 fullScale;
  /// Where the fill's centre has moved to when nothing is left.
  float emptyX;

  /// Without a fill there is nothing to shrink. The background goes with the last hit point.
  void Show(engine::Ref<engine::GameObject> fill, engine::Ref<engine::GameObject> background,
            float hp, float maxHp) const;
};

/// Both are made for a picture 148 units wide.
inline const HealthBarLayout kSmallHealthBar{{0.01f, 0.01f, 0.01f}, -0.74f};
inline const HealthBarLayout kBossHealthBar{{0.02f, 0.01f, 0.01f}, 1.48f};

}  // namespace game
