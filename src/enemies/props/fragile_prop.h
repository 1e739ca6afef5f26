#pragma once

#include "engine/scene/scene.h"
#include "mission/shooting_down.h"

namespace game {

/// Something that the first shot breaks, whatever its damage.
class FragileProp : public engine::Component, public IShootingDown {
 public:
  void Shot(float dmg) final;

 protected:
  /// Called once, just before the prop is removed.
  virtual void Break() = 0;
  /// Leaves `effect`, if there is one, where the prop is.
  void LeaveBehind(const engine::Template& effect) const;
};

}  // namespace game
