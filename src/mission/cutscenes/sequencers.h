#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace game {

struct SceneObjectWithTime {
  engine::Ref<engine::GameObject> sceneObject;
  /// Seconds from the sequencer's start.
  float time = 0;
};

/// Shows each object from its own time until the next one's. The last one stays.
class SceneObjectController : public engine::Component {
 public:
  std::vector<game::SceneObjectWithTime> SceneObjectWithTime;

  void Start() override;
  void SwitchCamera();

 private:
  virtual void Show(engine::Ref<engine::GameObject> object, bool shown) {
    object->SetActive(shown);
  }

  size_t index_ = 0;
};

/// The same, with each object fading into the next.
class SceneObjectFadeController : public SceneObjectController {
 private:
  void Show(engine::Ref<engine::GameObject> object, bool shown) override;
};

/// Goes through its objects once and comes to rest on the first. Each shows for the sum of the
/// times up to its own.
class SceneObjectSwitcher : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> SceneObjects;
  std::vector<float> Time;

  void Start() override;
  void SwitchCamera();

 private:
  std::vector<float> RealTime_;
  size_t index_ = 0;
};

}  // namespace game
