/*
 * Shapes, filters, stretches and mixes tracks sample by sample. Add changes its own track, while
 * the other operations leave theirs alone and return a new one, so calls can be chained. The
 * per-sample ones go through Mapped, which works on a copy; the filters and the reverb also carry
 * state from one sample to the next.
 */
#include "art/workshop/sound/track.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"

namespace art::sound {
namespace {

using engine::kPi;

// Visits the samples strictly in order, which a `change` with a memory relies on. The track is a
// copy, so `change` can still read the original.
template <class Change>
Track Mapped(Track track, Change change) {
  for (size_t i = 0; i < track.samples.size(); ++i) track.samples[i] = change(track.samples[i], i);
  return track;
}

struct Bands {
  float low, band, high;
};

/// A state-variable filter, which stays stable however quickly its pitch is swept.
Track Filtered(const Track& track, const Sweep& hertz, float q, float Bands::*output) {
  constexpr size_t kRetuneEvery = 16;
  float g = 0, bandState = 0, lowState = 0;
  return Mapped(track, [&](float in, size_t i) {
    // The tangent is refreshed every 16 samples, beginning with the first, so `g` is set before
    // its first use. The clamp keeps the pitch above 0 and below half the sample rate, where the
    // tangent would run off to infinity.
    if (i % kRetuneEvery == 0) g = std::tan(kPi * std::clamp(hertz.At(i) / kRate, 1e-4f, 0.47f));
    const float band = (bandState + g * (in - lowState)) / (1 + g * (g + 1 / q));
    const float low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    // The three outputs add up to the input. Dividing the band by `q` holds its gain at the centre
    // to 1, however sharp it is.
    return Bands{low, band / q, in - band / q - low}.*output;
  });
}

/// One path of a reverberation: a delay that loses level, and its highs sooner.
struct Reflection {
  std::vector<float> line;
  float feedback = 0;
  float dulled = 0;
};

}  // namespace

Sweep Wander(float seconds, float turns, float low, float high, uint64_t seed) {
  engine::Random random(seed);
  engine::Curve curve;
  // Keys fall about `turns` times a second, at uneven gaps: 7 turns puts them 0.07 to 0.21 s
  // apart.
  for (float t = 0; t < seconds + 1 / turns; t += random.Range(0.5f, 1.5f) / turns) {
    curve.AddKey(t, random.Range(low, high));
  }
  return curve;
}

float Track::Peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Track& Track::Add(const Track& other, float at) {
  // A negative start counts as 0. The track grows to hold the whole of `other` and is never cut
  // short.
  const size_t start = size_t(std::max(at, 0.f) * kRate);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
  return *this;
}

Track Track::Shaped(const Sweep& gain) const {
  return Mapped(*this, [&](float sample, size_t i) { return sample * gain.At(i); });
}

Track Track::Struck(float attack) const {
  return Mapped(*this, [&](float sample, size_t i) {
    const float rise = std::min(float(i) / (attack * kRate), 1.f);
    // Falls to a thousandth by the end whatever the length, so a longer track rings longer.
    // Halfway through it is at about 0.03.
    return sample * rise * std::pow(0.001f, float(i) / float(samples.size()));
  });
}

Track Track::Swell(float in, float out) const {
  return Mapped(*this, [&](float sample, size_t i) {
    const float t = float(i) / kRate;
    // Time left until the last sample, which makes both ends exactly 0. Where the two fades
    // overlap, they multiply.
    const float left = float(samples.size() - 1 - i) / kRate;
    return sample * glm::smoothstep(0.f, in, t) * glm::smoothstep(0.f, out, left);
  });
}

Track Track::At(float peak) const {
  // The lower bound keeps a silent track silent, where a peak of 0 would divide by zero.
  const float gain = peak / std::max(Peak(), 1e-9f);
  return Mapped(*this, [=](float sample, size_t) { return sample * gain; });
}

Track Track::LowPass(const Sweep& hertz, float resonance) const {
  return Filtered(*this, hertz, resonance, &Bands::low);
}

Track Track::HighPass(const Sweep& hertz, float resonance) const {
  return Filtered(*this, hertz, resonance, &Bands::high);
}

Track Track::BandPass(const Sweep& hertz, float sharpness) const {
  return Filtered(*this, hertz, sharpness, &Bands::band);
}

Track Track::Driven(float drive) const {
  // Scaling to `drive` first makes the distortion independent of the incoming level, and the old
  // peak is restored afterwards. At a drive of 2, a sample at half the peak ends at about 0.79 of
  // it.
  return Mapped(At(drive), [](float sample, size_t) { return std::tanh(sample); }).At(Peak());
}

Track Track::Faster(float factor) const {
  // The blank track supplies only the new length. At a factor of 0.5, sample 3 reads place 1.5,
  // midway between samples 1 and 2. Near the end both indices stop at the last sample.
  return Mapped(Track(Seconds() / factor), [&](float, size_t i) {
    const double place = double(i) * factor;
    const size_t before = std::min(size_t(place), samples.size() - 1);
    const size_t after = std::min(before + 1, samples.size() - 1);
    return engine::Lerp(samples[before], samples[after], float(place - double(before)));
  });
}

Track Track::Echo(float delay, float level, int repeats) const {
  Track all = *this;
  Track echo = *this;
  for (int i = 1; i <= repeats; ++i) {
    // Works on the previous echo, so each is duller as well as quieter: a level of 0.5 gives 0.5,
    // 0.25, 0.125.
    echo = echo.LowPass(2500).Shaped(level);
    all.Add(echo, delay * float(i));
  }
  return all;
}

Track Track::Reverb(float seconds, float wet, uint64_t seed) const {
  engine::Random random(seed);
  std::array<Reflection, 8> paths;
  for (size_t i = 0; i < paths.size(); ++i) {
    // Each path draws its delay from a 9 ms slot of its own, between 19 and 91 ms, which spreads
    // the echoes out.
    const float delay = 0.019f + 0.009f * (float(i) + random.Value());
    // Longer paths lose more per trip, so that they all fall to a thousandth after `seconds`. A
    // delay of 0.05 s in a 2 s reverb makes 40 trips and keeps about 0.84 on each.
    paths[i] = {std::vector<float>(size_t(delay * kRate)), std::pow(0.001f, delay / seconds)};
  }
  // The blank track makes room for the tail after the sound has ended.
  return Mapped(*this + Track(Seconds() + seconds), [&](float dry, size_t i) {
    float sum = 0;
    for (Reflection& path : paths) {
      // Reads the oldest sample in the line before the second loop overwrites that slot. That loop
      // has to wait, as it needs the sum over all the paths.
      path.dulled += 0.6f * (path.line[i % path.line.size()] * path.feedback - path.dulled);
      sum += path.dulled;
    }
    // Each path feeds all the others, in a way that neither gains nor loses energy.
    float sign = 1;
    float heard = 0;
    for (Reflection& path : paths) {
      path.line[i % path.line.size()] = dry + path.dulled - sum * 2 / float(paths.size());
      heard += path.dulled * (sign = -sign);
    }
    return dry + heard * wet * 0.35f;
  });
}

Track Track::Wrapped(float seconds) const {
  Track loop(seconds);
  // What runs past the end lands on the start: 10 s in an 8 s loop puts the last 2 s over the
  // first 2. A shorter track is followed by silence.
  for (size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
  return loop;
}

Track Track::Seamless(float overlap) const {
  Track loop = *this;
  const size_t shared = size_t(overlap * kRate);
  // `overlap` has to be shorter than the track.
  const size_t length = samples.size() - shared;
  for (size_t i = 0; i < shared; ++i) {
    const float turn = kPi / 2 * float(i) / float(shared);
    // The first sample becomes the one that followed the new end, so the seam runs on unbroken.
    // Sine and cosine keep the power level through the crossfade.
    loop.samples[i] = samples[i] * std::sin(turn) + samples[length + i] * std::cos(turn);
  }
  loop.samples.resize(length);
  return loop;
}

}  // namespace art::sound
