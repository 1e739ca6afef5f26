/*
 * Builds the looping background for each place and registers it on the shelf as ambience_ plus the
 * place's name. Every place stands on at least one Bed of filtered noise, directly or through
 * Wind, and calls, bells or distant guns are laid over it at a level and a start time in seconds.
 * StockAmbience holds the mixes in a table of names and recipes and passes each finished mix
 * through Wrapped(kLoop). The seeds are constants, so a recipe asks for the same noise each time
 * it runs.
 */
#include <fmt/format.h>

#include "art/sound/recipes.h"

namespace art::sound {
namespace {

using engine::Random;

constexpr float kLoop = 10;
constexpr float kOverlap = 1.5f;
// Raw noise is made 11.5 seconds long: 10 for the loop and 1.5 for Bed to spend on the join.
// Deriving it here keeps the three lengths in step.
constexpr float kRaw = kLoop + kOverlap;

/// Steady noise around a wandering pitch, swelling `gusts` times a second.
Track Bed(float low, float high, float sharpness, float gusts, uint64_t seed) {
  // One seed serves the noise, the wandering pitch and the swell, so beds that are mixed together
  // are given different seeds. The low pass follows the band: a `high` of 420 puts it at 1260 Hz.
  const Track noise =
      Noise(kRaw, seed).BandPass(Wander(kRaw, gusts, low, high, seed), sharpness).LowPass(high * 3);
  // The floor of 0.4 keeps a bed from falling silent between gusts. The seam is made after the
  // shaping, so that the swell is joined along with the noise.
  return noise.Shaped(Wander(kRaw, gusts, 0.4f, 1, seed)).Seamless(kOverlap).At(1);
}

Track Wind(float howl) {
  // `howl` is the level of the narrow upper band alone, so Wind(0) leaves only the broad low one.
  return Bed(140, 420, 0.9f, 0.5f, 1) + Bed(420, 900, 14, 0.6f, 2).At(howl);
}

Track Far(const Track& sound, float level, float at) {
  // The level is set after the reverb, so it applies to the tail as well.
  return sound.LowPass(2200).Reverb(1.8f, 0.9f).At(level).Late(at);
}

Track Patter(int count, float low, float high) {
  return Scatter(kLoop, count, 3, [=](Random& random) {
    const float pitch = random.Range(low, high);
    // The whole hertz of the pitch serve as the seed, so drops of different pitch get different
    // noise too.
    return Snap(0.014f, pitch, uint64_t(pitch));
  });
}

/// A call made `count` times in a row.
Track Repeated(const Track& call, int count, float gap) {
  Track calls;
  // Each repeat gets a slightly smaller speed factor: 1, 0.985, 0.97 and so on. The factor would
  // pass zero after 67 repeats, so `count` has to stay small. `gap` runs from start to start, and
  // a gap shorter than the call makes the repeats overlap.
  for (int i = 0; i < count; ++i) calls.Add(call.Faster(1 - 0.015f * float(i)), gap * float(i));
  return calls;
}

Track Crickets() {
  const Track chirp = Repeated(Sine(0.02f, 4400).Swell(0.008f, 0.008f), 4, 0.032f);
  // The chirp is built once and borrowed by reference, so Scatter has to make its calls before
  // this function returns.
  return Scatter(kLoop, 46, 4,
                 [&](Random& random) { return chirp.Faster(random.Range(0.92f, 1.06f)); });
}

Track Crow() {
  return Repeated(Cry({0.28f, {{0, 420}, {0.1f, 520}, {0.28f, 380}}, 2.4f, 0.6f, 0.8f}), 3, 0.42f);
}
Track Gull() {
  return Repeated(Cry({0.35f, {{0, 900}, {0.08f, 1400}, {0.35f, 850}}, 3, 0.55f, 0.15f, 0.05f}), 4,
                  0.4f);
}
Track Dog() {
  return Repeated(Cry({0.16f, {{0, 380}, {0.16f, 240}}, {{0, 2}, {0.16f, 0.5f}}, 1, 0.6f}), 3,
                  0.36f);
}
Track Owl() {
  return Repeated(Sine(0.4f, {{0, 350}, {0.1f, 390}, {0.4f, 340}}).Swell(0.08f, 0.2f), 2, 0.6f);
}
Track Lark() {
  // Pitch and level wander at different rates and with different seeds, and the level may drop to
  // zero, which breaks one long tone into separate notes.
  return Sine(1.6f, Wander(1.6f, 28, 2600, 4600, 5))
      .Shaped(Wander(1.6f, 16, 0, 1, 6))
      .Swell(0.2f, 0.4f);
}
Track Shelling() {
  return Noise(2.5f, 7).LowPass(140).Shaped(Wander(2.5f, 8, 0.4f, 1, 7)).Struck(0.03f);
}

Track Frogs() {
  return Scatter(kLoop, 22, 8, [](Random& random) {
    return Cry({.seconds = 0.22f,
                .pitch = random.Range(28.f, 48.f),
                .vowel = random.Range(1.f, 3.f),
                .rasp = 0.1f,
                .breath = 0});
  });
}

}  // namespace

void StockAmbience(Shelf& shelf) {
  // The table holds plain function pointers, so a recipe written here can't capture anything.
  const std::pair<const char*, Track (*)()> places[] = {
      {"wind", [] { return Wind(0.4f) + Far(Crow(), 0.4f, 3); }},
      {"river",
       [] {
         return Bed(500, 900, 0.5f, 2, 3) + Bed(600, 2000, 6, 25, 4).At(0.4f) + Wind(0).At(0.5f);
       }},
      {"dusk",
       [] {
         return Wind(0.1f).At(0.6f) + Crickets().At(0.25f) + Far(Bell(196, 2), 0.5f, 2) +
                Far(Dog(), 0.3f, 7);
       }},
      {"fire",
       [] {
         return Bed(70, 200, 0.8f, 3, 5) + Patter(260, 900, 4500).At(0.7f) +
                Far(Shelling(), 0.6f, 4);
       }},
      {"rain",
       [] {
         return Bed(2200, 3000, 0.4f, 0.4f, 6).At(0.6f) + Patter(1400, 1200, 6000).At(0.5f) +
                Far(Shelling(), 1, 5);
       }},
      {"blizzard", [] { return Wind(1) + Bed(1500, 3200, 1, 0.9f, 7).At(0.35f); }},
      {"city",
       [] {
         return Wind(0.3f).At(0.6f) + Far(Shelling(), 0.9f, 1) + Far(Shelling(), 0.6f, 6.5f) +
                Far(Debris(1, 14, 900, 1), 0.25f, 4);
       }},
      {"harbour",
       [] {
         return Bed(250, 1100, 0.6f, 0.7f, 8) + Far(Gull(), 0.4f, 2) + Far(Bell(523, 1), 0.25f, 7);
       }},
      {"field",
       [] {
         return Wind(0).At(0.5f) + Bed(2000, 4000, 0.7f, 0.5f, 9).At(0.3f) +
                Lark().At(0.16f).Late(2) + Far(Crow(), 0.3f, 6.5f);
       }},
      {"camp",
       [] {
         return Wind(0.4f).At(0.7f) + Saw(kLoop, 50).LowPass(260).At(0.15f) + Far(Dog(), 0.45f, 3) +
                Far(Clack(380, 1), 0.3f, 8);
       }},
      {"marsh", [] {
         return Wind(0.1f).At(0.4f) + Frogs().At(0.5f) + Crickets().At(0.12f) + Far(Owl(), 0.4f, 5);
       }}};
  for (const auto& [name, recipe] : places) {
    // The function pointer is copied into the lambda, which therefore doesn't depend on the local
    // table. Wrapping matters for late layers: the city's second shelling starts at 6.5 and lasts
    // 2.5 seconds before its reverb, so its tail can cross the ten-second mark.
    AddSound(shelf, fmt::format("ambience_{}", name), {.peak = 0.3f, .loops = true, .narrow = true},
             [recipe = recipe] { return recipe().Wrapped(kLoop); });
  }
}

}  // namespace art::sound
