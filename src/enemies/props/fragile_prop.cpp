#include "enemies/props/fragile_prop.h"

namespace game {

void FragileProp::Shot(float /*dmg*/) {
  if (!Owner()->IsActive()) return;
  // Hidden at once: it is only destroyed at the end of the frame, and a blast may find it by then.
  Owner()->SetActive(false);
  Break();
  engine::Destroy(Owner());
}

void FragileProp::LeaveBehind(const engine::Template& effect) const {
  if (effect) engine::Instantiate(effect, Owner()->Position(), Owner()->Rotation());
}

}  // namespace game
