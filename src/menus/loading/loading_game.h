#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// The loading screen. It stays over the mission's scene, and holds the mission until a tap.
class LoadingGame : public engine::Component {
 public:
  /// The continue control.
  engine::Ref<engine::GameObject> Button;

  void OnCreate() override;
  void Start() override;
  void CloseLoader();

 private:
  engine::Routine Load();
};

}  // namespace game
