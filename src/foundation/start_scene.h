#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A splash screen. It can be skipped once the tutorial has been finished.
class StartScene : public engine::Component {
 public:
  /// What is loaded after `Delay` seconds.
  std::string Scene;
  float Delay = 0;
  engine::Ref<engine::GameObject> SkipButton;
  engine::Ref<engine::AudioSource> Sound;
  using Needs = engine::Needs<&StartScene::SkipButton, &StartScene::Sound>;
  float SoundDelay = 0;

  void Start() override;
  void RunScene();
  void Skip();
};

/// Goes on to the splash screen at once.
class QuickLoader : public engine::Component {
 public:
  void OnCreate() override;
};

}  // namespace game
