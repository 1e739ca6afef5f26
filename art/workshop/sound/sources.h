#pragma once

#include <functional>
#include <string>

#include "art/workshop/sound/track.h"
#include "engine/core/random.h"

/// What sounds are made from. Each peaks at about 1.
namespace art::sound {

Track Noise(float seconds, uint64_t seed);
Track Sine(float seconds, const Sweep& hertz);
Track Saw(float seconds, const Sweep& hertz);

/// A falling tone: the body of a shot, a drum or a footfall.
Track Thump(float seconds, float from, float to);
/// A short burst of noise around a pitch.
Track Snap(float seconds, float hertz, uint64_t seed);
/// Something hard that has been struck, ringing at these pitches, the first loudest and longest.
Track Ring(float seconds, std::initializer_list<float> pitches);
/// A plucked string.
Track Pluck(float seconds, float hertz, uint64_t seed);

/// `count` small sounds at random moments within `seconds`, each at a random level.
Track Scatter(float seconds, int count, uint64_t seed,
              const std::function<Track(engine::Random&)>& grain);

struct Throat {
  float seconds;
  Sweep pitch;
  /// The mouth, from 0 through "oo", "oh", "ah" and "eh" to "ee" at 4.
  Sweep vowel = 2;
  /// Above 1 for a larger creature.
  float size = 1;
  /// From 0 to 1: how unevenly the cords beat, and how much breath gets past them.
  float rasp = 0.5f;
  float breath = 0.25f;
  uint64_t seed = 1;
};
Track Cry(const Throat& throat);

enum class Speaker { Hero, Driver };
Track Speak(Speaker speaker, const std::string& text);
/// As heard over a field radio, between two bursts of squelch.
Track OverRadio(const Track& speech);

}  // namespace art::sound
