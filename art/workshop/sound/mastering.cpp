/*
 * Registers recipes that turn tracks into 16-bit WAV files. Nothing is synthesised on
 * registration: the shelf later calls the stored closure, which runs the recipe, filters out the
 * lowest rumble, sets the peak, quantises and writes. Single sounds go through Mastered, while
 * music has its own path, with reverb and two channels.
 */
#include "art/workshop/sound/mastering.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/sound.h"
#include "engine/core/math.h"

namespace art::sound {
namespace {

constexpr float kSilence = 0.002f;
constexpr float kBelowHearing = 25;

Track Trimmed(Track track) {
  // The floor is relative: a peak of 0.5 trims what is under 0.001. A silent track has a floor of
  // 0, which nothing is below, so it keeps its length.
  const float floor = track.Peak() * kSilence;
  while (!track.samples.empty() && std::abs(track.samples.back()) < floor) track.samples.pop_back();
  // The fade takes at most a quarter of the track, so a 0.04 s click fades over 0.01 s and not
  // 0.03.
  return track.Swell(0.0003f, std::min(0.03f, track.Seconds() / 4));
}

/// Filters a loop as if it had been playing for ever, so that its seam stays closed.
template <class Filter>
Track RoundTheLoop(const Track& loop, Filter filter) {
  Track twice = loop;
  twice.samples.insert(twice.samples.end(), loop.samples.begin(), loop.samples.end());
  twice = filter(twice);
  // The first pass only settles the filter. The second starts from the state that the loop's end
  // left behind, so it is the one to keep.
  twice.samples.erase(twice.samples.begin(), twice.samples.begin() + std::ssize(loop.samples));
  return twice;
}

/// Rounds off what would peak above the mix's room, and leaves quieter samples as they are, so that
/// a sound keeps its weight in the mix while its sharpest instants are held in.
int16_t Quantised(float sample) {
  constexpr float kCeiling = engine::kLoudestSample;
  constexpr float kKnee = kCeiling / 2;
  const float size = std::abs(sample);
  // The curve leaves the knee at a slope of 1, so there is no corner to hear, and it nears the
  // ceiling without passing it. A sample right at the ceiling comes out at about 0.88 of it.
  const float held =
      size <= kKnee ? size
                    : kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee));
  return int16_t(std::lround(std::copysign(held, sample) * INT16_MAX));
}

engine::Sound Mastered(const Track& raw, Cut cut) {
  const auto clean = [&](const Track& track) {
    const Track centred = track.HighPass(kBelowHearing);
    // Dropping every other sample would fold the highs back as false tones, so they are taken out
    // first.
    return cut.narrow ? centred.LowPass(6500).LowPass(6500) : centred;
  };
  // Trimming comes after the filter, as a constant offset could hold the tail above the floor. A
  // loop isn't trimmed, since that would change its length.
  const Track track = (cut.loops ? RoundTheLoop(raw, clean) : Trimmed(clean(raw))).At(cut.peak);

  const size_t stride = cut.narrow ? 2 : 1;
  engine::Sound sound{.rate = kRate / int(stride)};
  for (size_t i = 0; i < track.samples.size(); i += stride)
    sound.samples.push_back(Quantised(track.samples[i]));
  return sound;
}

void Write(const engine::Sound& sound, std::filesystem::path path) {
  engine::WriteWav(sound, path += ".wav");
}

}  // namespace

void AddSound(Shelf& shelf, const std::string& name, Cut cut, std::function<Track()> recipe) {
  // Captures by value, because the closure runs long after the arguments are gone, and maybe on
  // another thread.
  shelf.Add(name, [=](const std::filesystem::path& path) { Write(Mastered(recipe(), cut), path); });
}

void AddTakes(Shelf& shelf, const std::string& name, int count, Cut cut,
              const std::function<Track(int)>& recipe) {
  for (int take = 1; take <= count; ++take) {
    AddSound(shelf, fmt::format("{}_{}", name, take), cut, [=] { return recipe(take); });
  }
}

void Stereo::Add(const Track& track, float at, float pan) {
  // Keeps the power constant across the field: -1 gives left 1 and right 0, while 0 gives both
  // about 0.71.
  const float turn = (pan + 1) * engine::kPi / 4;
  left.Add(track.Shaped(std::cos(turn)), at);
  right.Add(track.Shaped(std::sin(turn)), at);
}

void AddMusic(Shelf& shelf, const std::string& name, float seconds, float reverb, float peak,
              std::function<Stereo()> recipe) {
  shelf.Add(name, [=](const std::filesystem::path& path) {
    const Stereo dry = recipe();
    // The reverb's tail is folded onto the start of the loop, so the filter has to come before
    // Wrapped or it would open the seam. The two sides take different seeds, which makes their
    // echoes differ.
    const Track left = dry.left.Reverb(reverb, 0.45f, 1).HighPass(kBelowHearing).Wrapped(seconds);
    const Track right = dry.right.Reverb(reverb, 0.45f, 2).HighPass(kBelowHearing).Wrapped(seconds);
    // One gain serves both sides, or the panning would shift.
    const float gain = peak / std::max(left.Peak(), right.Peak());

    engine::Sound sound{.rate = kRate, .channels = 2};
    // Both sides were wrapped to the same length, so one index serves for both. The samples
    // alternate left, right.
    for (size_t i = 0; i < left.samples.size(); ++i) {
      sound.samples.push_back(Quantised(left.samples[i] * gain));
      sound.samples.push_back(Quantised(right.samples[i] * gain));
    }
    Write(sound, path);
  });
}

}  // namespace art::sound
