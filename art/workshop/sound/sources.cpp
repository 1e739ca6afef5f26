/*
 * Makes raw sounds from oscillators, seeded noise and filters. The tonal sources run through
 * Oscillate, the struck ones shape a tone or noise with a decay, and Cry passes a rough buzz
 * through filters that follow the mouth. Randomness comes from generators seeded by the caller, so
 * the same arguments give the same track.
 */
#include "art/workshop/sound/sources.h"

#include <array>
#include <cmath>

namespace art::sound {
namespace {

using engine::kPi;

/// `wave` is given the phase, from 0 to 1, and how far it moves with each sample.
template <class Wave>
Track Oscillate(float seconds, const Sweep& hertz, Wave wave) {
  Track track(seconds);
  double phase = 0;
  for (size_t i = 0; i < track.samples.size(); ++i) {
    const float step = hertz.At(i) / kRate;
    track.samples[i] = wave(float(phase), step);
    // Adding up steps, and not multiplying time by pitch, lets the pitch sweep without a jump in
    // the wave. Wrapping keeps the phase small and so precise.
    phase = std::fmod(phase + step, 1);
  }
  return track;
}

/// The three lowest resonances of the mouth for each vowel.
const std::array<engine::Vec3, 5> kVowels{
    {{320, 800, 2300}, {480, 860, 2450}, {740, 1150, 2550}, {560, 1750, 2500}, {310, 2200, 2950}}};

Sweep Formant(const Throat& throat, int which) {
  engine::Curve curve;
  for (float t = 0; t <= throat.seconds; t += 0.02f) {
    // Stops short of 4 so that `before + 1` stays within the five vowels. At 2.5 the first
    // resonance is halfway from 740 to 560, or 650 Hz, and a size of 2 halves that to 325.
    const float vowel = std::clamp(throat.vowel.At(size_t(t * kRate)), 0.f, 3.999f);
    const size_t before = size_t(vowel);
    const engine::Vec3 mouth =
        engine::Lerp(kVowels[before], kVowels[before + 1], vowel - float(before));
    curve.AddKey(t, mouth[which] / throat.size);
  }
  return curve;
}

/// Each beat of the cords differs a little in length and strength, and every other one is weaker.
Track Cords(const Throat& throat) {
  engine::Random random(throat.seed);
  Track track(throat.seconds);
  // Starting at a full phase makes the first sample open a beat and draw its length and strength.
  float phase = 1, haste = 1, strength = 1;
  bool isOffBeat = false;
  for (size_t i = 0; i < track.samples.size(); ++i) {
    if (phase >= 1) {
      phase -= 1;
      isOffBeat = !isOffBeat;
      haste = 1 + throat.rasp * random.Range(-0.16f, 0.16f);
      strength = 1 - throat.rasp * (random.Range(0.f, 0.5f) + (isOffBeat ? 0.4f : 0));
    }
    // The breath is strongest as a beat opens, at 1.2, and fades to 0.2 by its end.
    const float air = random.Range(-1.f, 1.f) * throat.breath * (1.2f - phase);
    track.samples[i] = strength * (1 - 2 * phase + 2 * air);
    phase += throat.pitch.At(i) * haste / kRate;
  }
  return track;
}

}  // namespace

Track Noise(float seconds, uint64_t seed) {
  engine::Random random(seed);
  Track track(seconds);
  for (float& sample : track.samples) sample = random.Range(-1.f, 1.f);
  return track;
}

Track Sine(float seconds, const Sweep& hertz) {
  return Oscillate(seconds, hertz, [](float phase, float) { return std::sin(2 * kPi * phase); });
}

Track Saw(float seconds, const Sweep& hertz) {
  return Oscillate(seconds, hertz, [](float phase, float step) {
    // The jump is rounded off over a sample on either side, or its overtones would fold back.
    const float after = std::max(1 - phase / step, 0.f);
    // Both terms are 0 except within a step of the wrap. Just before it the wave is 1 - 1 and just
    // after it -1 + 1, so the two sides meet at 0.
    const float before = std::max(1 - (1 - phase) / step, 0.f);
    return 2 * phase - 1 + after * after - before * before;
  });
}

Track Thump(float seconds, float from, float to) {
  // Three quarters of the fall is over in the first 12% of the time: from 130 to 48 Hz, the middle
  // key is 68.5.
  return Sine(seconds, {{0, from}, {seconds * 0.12f, (from + 3 * to) / 4}, {seconds * 0.5f, to}})
      .Struck();
}

Track Snap(float seconds, float hertz, uint64_t seed) {
  return Noise(seconds, seed).BandPass(hertz, 1.2f).Struck(0.0004f).At(1);
}

Track Ring(float seconds, std::initializer_list<float> pitches) {
  Track ring;
  float share = 1;
  for (float pitch : pitches) {
    // A pitch of half the sample rate or more can't be represented and is left out. `share`
    // shrinks all the same, so the later pitches keep their level and length.
    if (pitch < kRate / 2) ring.Add(Sine(seconds * share, pitch).Struck(0.0005f).Shaped(share));
    share *= 0.72f;
  }
  return ring.At(1);
}

Track Pluck(float seconds, float hertz, uint64_t seed) {
  // The string is a whole number of samples long, so it is tuned afterwards by playing it faster.
  const size_t period = size_t(kRate / hertz) + 1;
  // The loop below averages two neighbouring samples, which makes the string half a sample longer
  // than `period`. If the pitch needs 100.3 samples, `period` is 101, the string is 101.5 long and
  // has to play about 1.012 times faster. The blank track is longer by the same factor, to make up
  // for the time lost.
  const float tuning = hertz * (float(period) + 0.5f) / kRate;
  Track string = Noise(float(period) / kRate, seed).LowPass(hertz * 6) + Track(seconds * tuning);
  for (size_t i = period + 1; i < string.samples.size(); ++i) {
    // The two shares add up to 0.994, so each trip loses a little and the string dies away.
    // Averaging takes the highs first.
    string.samples[i] += 0.497f * (string.samples[i - period] + string.samples[i - period - 1]);
  }
  return string.Faster(tuning).HighPass(hertz / 2).Swell(0.002f, seconds / 2).At(1);
}

Track Scatter(float seconds, int count, uint64_t seed,
              const std::function<Track(engine::Random&)>& grain) {
  engine::Random random(seed);
  Track track(seconds);
  for (int i = 0; i < count; ++i) {
    // The level is squared below, which gives 0.16 to 1 with more quiet grains than loud ones. The
    // grain draws from the same generator, so changing how much it draws alters the grains after
    // it.
    const float level = random.Range(0.4f, 1.f);
    const float moment = random.Range(0.f, seconds);
    track.Add(grain(random).Shaped(level * level), moment);
  }
  return track.At(1);
}

Track Cry(const Throat& throat) {
  const Track cords = Cords(throat);
  const Track voice = cords.BandPass(Formant(throat, 0), 5) +
                      cords.BandPass(Formant(throat, 1), 7).Shaped(0.9f) +
                      cords.BandPass(Formant(throat, 2), 9).Shaped(0.5f) +
                      cords.LowPass(220 / throat.size).Shaped(0.18f);
  // A rasp of 0.5 lets the loudness waver between 0.7 and 1; at 0 it holds steady.
  const Sweep effort = Wander(throat.seconds, 9, 1 - 0.6f * throat.rasp, 1, throat.seed);
  return voice.Shaped(effort).Swell(throat.seconds * 0.12f, throat.seconds * 0.45f).At(1);
}

}  // namespace art::sound
