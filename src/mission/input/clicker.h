#pragma once

#include "engine/scene/game_object.h"
#include "foundation/layers.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace game {

/// Hands each tap to the IClickable under it. A tap lands when the finger is lifted.
class Clicker : public engine::Component {
 public:
  /// Game seconds for which taps are still ignored.
  static inline float lockTime = 0;
  /// Shuts out taps, and the touches on a mission's controls as well.
  static inline bool touchLock = false;

  /// When empty, the camera on this object.
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::AudioSource> ClickAudio;
  engine::LayerMask layerMask = engine::MaskOf(kInterfaceLayer);

  void Start() override;
  void Update() override;

 private:
  /// By an overlay, such as the loader or an advertisement.
  bool IsCovered(engine::Vec2 point) const;
  void Tap(engine::Vec2 point);

  /// The tap that closes an overlay must not also reach what lay under it.
  bool pressWasCovered_ = false;
};

}  // namespace game
