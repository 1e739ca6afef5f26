#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Emits sprites that face the camera, in game time. It never draws from the game's dice.
class ParticleSystem : public Renderer {
 public:
  bool playOnEnable = true;

  void Play();
  /// Stops emitting; what is in the air lives out its life.
  void Stop();
  bool IsPlaying() const;
};

}  // namespace engine
