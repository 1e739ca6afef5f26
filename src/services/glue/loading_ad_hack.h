#pragma once

#include "engine/scene/scene.h"

namespace game {

/// The way from a finished mission back to the menu. It has no overlay to cover it with yet.
class LoadingAdHack : public engine::Component {
 public:
  static void ShowOverlay() { engine::LoadSceneInBackground("Menu3.0"); }
  static void HideOverlay() {}
};

}  // namespace game
