/*
 * Makes the anchor object on first request and has the engine keep it across scenes.
 */
#include "foundation/persistent_singleton.h"

namespace game {

engine::Ref<engine::GameObject> PersistentAnchor::Get() {
  Create();
  return anchor_;
}

void PersistentAnchor::Create() {
  if (anchor_) return;
  anchor_ = engine::GameObject::Create("PersistentAnchor");
  engine::KeepAcrossScenes(anchor_);
}

}  // namespace game
