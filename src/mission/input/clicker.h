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
  /// How things stood when the finger came down.
  struct Press {
    /// The tap that closes an overlay must not also reach what lay under it.
    bool wasCovered = false;
    /// A finger that was aiming or firing when a panel stopped the fight is not answering it.
    bool timeRan = false;

    bool MayTap() const;
  };

  /// By an overlay, such as the loader or an advertisement.
  bool IsCovered(engine::Vec2 point) const;
  void Tap(engine::Vec2 point);

  Press press_;
  /// The mask's bits as they were at the start.
  engine::LayerMask layerMaskVal = 0;
};

}  // namespace game
