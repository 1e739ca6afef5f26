#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// A clip inside turning arrows, shown while the gun reloads.
class ReloadAnim : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Ammo;
  engine::Ref<engine::GameObject> Arrows;
  using Needs = engine::Needs<&ReloadAnim::Ammo, &ReloadAnim::Arrows>;

  void Start() override { Show(reload_); }
  void Update() override;

  void StartReload() { Show(true); }
  void StopReload() { Show(false); }
  /// The two halves of a pulse that goes on until the reload ends.
  void ReloadIn();
  void ReloadOut();

 private:
  void Show(bool reload);

  bool reload_ = false;
};

}  // namespace game
