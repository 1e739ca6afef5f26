#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/emitter.h"
#include "engine/render/renderer.h"

namespace engine {

/// Emits sprites that face the camera, in game time. It never draws from the game's dice.
/// A particle's flight is a formula of its age, so it costs next to nothing until it is drawn.
class ParticleSystem : public Renderer {
 public:
  bool playOnEnable = true;
  /// Plays as if it had been running for long, as weather has.
  bool startsFull = false;
  /// Destroys its object once it has played and the last particle is gone.
  bool removesObject = false;

  ParticleSystem() = default;
  /// Later emitters are drawn over earlier ones.
  explicit ParticleSystem(std::vector<Emitter> emitters);

  /// Play and Stop also reach the systems under this one's object.
  void Play();
  /// Stops emitting; what is in the air lives out its life.
  void Stop();
  /// Whether it is emitting or has particles in the air.
  bool IsPlaying() const;
  int ParticleCount() const;

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  void Paint(Canvas& canvas) const override;
  std::vector<Sprite> Sprites() const override;

 private:
  struct Particle {
    double birth;
    float life;
    Vec3 position, velocity;
    float size, angle, spin;
    int sprite;
  };
  struct Stream {
    Emitter emitter;
    std::vector<Particle> particles;
    /// Since Play, the burst included.
    int64_t emitted = 0;
  };

  void Begin();
  /// Returns whether the stream has more to come.
  bool Emit(Stream& stream);
  Particle NewParticle(const Emitter& emitter, double birth);
  void Paint(const Stream& stream, Canvas& canvas) const;

  std::vector<Stream> streams_;
  Random random_;
  /// Game seconds for which it has been live.
  double clock_ = 0;
  double playedAt_ = 0;
  bool hasPlayed_ = false;
  bool emitting_ = false;
};

}  // namespace engine
