#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/animation/curve.h"

/// Sound synthesis. Times are seconds and pitches hertz.
namespace art::sound {

inline constexpr int kRate = 32000;

/// A value over a sound's time: one number, or smooth keys such as {{0, 900}, {0.2, 60}}.
class Sweep {
 public:
  template <class Number>
  requires std::integral<Number> || std::floating_point<Number> Sweep(Number value)
      : curve_{{0, float(value)}} {}
  Sweep(std::initializer_list<engine::Curve::Key> keys) : curve_(keys) {}
  Sweep(engine::Curve curve) : curve_(std::move(curve)) {}

  float At(size_t sample) const { return curve_.Evaluate(float(sample) / kRate); }

 private:
  engine::Curve curve_;
};

/// Wanders between `low` and `high`, turning about `turns` times a second.
Sweep Wander(float seconds, float turns, float low, float high, uint64_t seed);

/// One channel of sound. Every operation returns a new track, so that a recipe reads as a chain.
struct Track {
  std::vector<float> samples;

  explicit Track(float seconds = 0) : samples(size_t(seconds * kRate)) {}

  float Seconds() const { return float(samples.size()) / kRate; }
  float Peak() const;

  /// Mixes `other` in, growing to hold it.
  Track& Add(const Track& other, float at = 0);
  Track Late(float seconds) const { return Track().Add(*this, seconds); }

  Track Shaped(const Sweep& gain) const;
  /// Rises over `attack`, then dies away to a thousandth at its end.
  Track Struck(float attack = 0.001f) const;
  /// Fades in and out over these times.
  Track Swell(float in, float out) const;
  /// Scaled to this peak.
  Track At(float peak) const;

  Track LowPass(const Sweep& hertz, float resonance = 0.7f) const;
  Track HighPass(const Sweep& hertz, float resonance = 0.7f) const;
  Track BandPass(const Sweep& hertz, float sharpness = 1) const;
  /// Overdriven: 1 is warm, 10 is torn.
  Track Driven(float drive) const;
  /// Played `factor` times as fast, and so higher.
  Track Faster(float factor) const;
  Track Echo(float delay, float level, int repeats) const;
  /// In a space that rings for `seconds`. Each seed is another space.
  Track Reverb(float seconds, float wet, uint64_t seed = 1) const;

  /// Cut to `seconds`, with what rang on beyond them added at the start. For music.
  Track Wrapped(float seconds) const;
  /// Shorter by `overlap`, over which its end fades into its start. For steady noise.
  Track Seamless(float overlap) const;
};

inline Track operator+(Track a, const Track& b) { return std::move(a.Add(b)); }

}  // namespace art::sound
