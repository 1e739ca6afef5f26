/*
 * Builds hits, explosions, breakages, throws and a few one-off effects such as the medkit and the
 * fuse. Splat, Blast and Debris are the layers that recipes share: a recipe gives its layers
 * levels, delays the later ones and may drive or reverberate the sum. Debris is declared in
 * recipes.h as well, and the city ambience uses it. The fuse is the one loop, so its layers have
 * to agree in length.
 */
#include "art/sound/recipes.h"

namespace art::sound {
namespace {

/// Something wet bursting.
Track Splat(float seconds, uint64_t seed) {
  const Track spray = Noise(seconds, seed).BandPass(Wander(seconds, 70, 500, 2200, seed), 4);
  // The level wanders with the next seed and at a faster rate, so loudness doesn't simply follow
  // the pitch.
  return spray.Shaped(Wander(seconds, 110, 0.1f, 1, seed + 1)).Struck(0.004f).At(1);
}

Track Flesh(int take) {
  // Takes count from 1, so the three hits lie at 84, 98 and 112 Hz.
  const float pitch = 70 + 14 * float(take);
  return (Thump(0.14f, pitch * 2.6f, pitch) + Snap(0.04f, 900, take).At(0.6f) +
          Splat(0.22f, take).At(0.5f))
      .Driven(2);
}

Track Blast(float seconds, uint64_t seed) {
  // The filter's points must be in order, so `seconds / 2` has to come after 0.12 and a blast must
  // last more than 0.24 seconds. The shortest here is 0.6.
  const Track roar =
      Noise(seconds, seed).LowPass({{0, 6000}, {0.12f, 1100}, {seconds / 2, 260}, {seconds, 110}});
  // Roar and thump are driven together, so the distortion binds them into one sound. The level is
  // set again afterwards, which gives callers a known level to mix from.
  return (roar.Shaped(Wander(seconds, 25, 0.55f, 1, seed)).Struck(0.002f).At(1) +
          Thump(seconds / 2, 120, 34).At(0.8f))
      .Driven(4)
      .At(1);
}

Track Bubble(engine::Random& random) {
  const float pitch = random.Range(300.f, 1100.f);
  // The pitch rises as the bubble closes: 500 Hz ends at 900.
  return Sine(0.06f, {{0, pitch}, {0.06f, pitch * 1.8f}}).Struck(0.003f);
}

Track Whoosh(float seconds) {
  // Band and loudness both reach their height at 40 percent of the length, the moment of passing.
  return Noise(seconds, 3)
      .BandPass({{0, 400}, {seconds * 0.4f, 1400}, {seconds, 500}}, 2.5f)
      .Swell(seconds * 0.4f, seconds * 0.6f)
      .At(1);
}

Track Medkit() {
  const Track bandage = Noise(0.3f, 1).BandPass({{0, 1800}, {0.3f, 3400}}, 1.5f);
  // The parts overlap a little: the bandage runs from 0.08 to 0.38 seconds and the bell enters at
  // 0.35.
  return Clack(1600, 1).At(0.5f) +
         bandage.Shaped(Wander(0.3f, 150, 0.1f, 1, 2)).Swell(0.03f, 0.08f).At(0.7f).Late(0.08f) +
         Play(Bell, 0.12f, "D5:1 A5").At(0.4f).Late(0.35f);
}

}  // namespace

Track Debris(float seconds, int pieces, float hertz, uint64_t seed) {
  const Track fall = Scatter(seconds, pieces, seed, [=](engine::Random& random) {
    const float pitch = hertz * random.Range(0.4f, 2.f);
    // Larger pieces last longer: 2000 Hz gives 0.0325 seconds and 200 Hz gives 0.145. The pitch is
    // a divisor, so `hertz` must be above zero.
    return Snap(0.02f + 25 / pitch, pitch, uint64_t(pitch));
  });
  // The thinning out is done by level: pieces are scattered over the whole span, and the shape
  // takes them down from 1 to 0.12.
  return fall.Shaped({{0, 1}, {seconds, 0.12f}}).At(1);
}

void StockImpacts(Shelf& shelf) {
  AddTakes(shelf, "hit_flesh", 3, {.peak = 0.6f}, Flesh);
  AddSound(shelf, "hit_head", {.peak = 0.8f}, [] {
    return Flesh(3).At(0.8f) + Debris(0.06f, 6, 2600, 1) + Splat(0.45f, 7).At(0.6f) +
           Ring(0.3f, {2100, 3300}).At(0.2f);
  });
  AddSound(shelf, "hit_fatal", {.peak = 0.9f}, [] {
    return (Thump(0.45f, 170, 42) + Debris(0.1f, 9, 1500, 2).At(0.7f) + Splat(0.7f, 9).At(0.7f))
        .Driven(2.5f)
        .Reverb(0.5f, 0.2f);
  });
  AddSound(shelf, "hit_dirt", {.peak = 0.35f},
           [] { return Snap(0.09f, 500, 1) + Debris(0.25f, 12, 2500, 3).At(0.3f); });
  AddSound(shelf, "stun", {.peak = 0.5f}, [] {
    // The two rings are slightly out of tune and beat against each other: 880 with 887 Hz seven
    // times a second, 1390 with 1401 eleven times.
    return Flesh(1).At(0.7f) + (Ring(0.9f, {880, 1390}) + Ring(0.9f, {887, 1401})).At(0.6f);
  });
  AddSound(shelf, "explosion", {.peak = 0.98f}, [] {
    return (Blast(2.4f, 1) + Debris(1.4f, 40, 1400, 4).At(0.14f).Late(0.3f)).Reverb(1, 0.2f);
  });
  AddSound(shelf, "acid_burst", {.peak = 0.9f}, [] {
    return Blast(1, 2) + Splat(0.8f, 3).At(0.6f) +
           Scatter(1.2f, 40, 4, Bubble).Swell(0.1f, 0.9f).At(0.3f) +
           Noise(1.6f, 5).HighPass(4000).Swell(0.2f, 1.3f).At(0.14f);
  });
  AddSound(shelf, "crate_break", {.peak = 0.8f}, [] {
    return Ring(0.22f, {170, 290, 460, 780}) + Snap(0.1f, 1500, 1) +
           Debris(0.55f, 22, 800, 5).At(0.7f);
  });
  AddSound(shelf, "shatter", {.peak = 0.65f}, [] {
    return Snap(0.12f, 1100, 1) + Thump(0.12f, 260, 120).At(0.6f) +
           Debris(0.4f, 26, 2600, 6).At(0.6f);
  });
  AddSound(shelf, "throw", {.peak = 0.45f, .narrow = true}, [] { return Whoosh(0.45f); });
  AddSound(shelf, "grenade_throw", {.peak = 0.6f}, [] {
    return Clack(2700, 1).At(0.6f) + Ring(0.3f, {3900, 5600}).At(0.25f) + Whoosh(0.4f).Late(0.08f);
  });
  AddSound(shelf, "medkit", {.peak = 0.6f}, Medkit);
  AddSound(shelf, "boss_stomp", {.peak = 0.95f, .narrow = true}, [] {
    // The blast is filtered again at 600 Hz, which leaves its weight without the crack of an
    // explosion.
    return (Thump(0.9f, 100, 33) + Blast(0.6f, 3).LowPass(600).At(0.6f)).Driven(2.5f).At(1) +
           Debris(0.7f, 20, 900, 7).At(0.2f);
  });
  AddSound(shelf, "rockfall", {.peak = 0.9f, .narrow = true}, [] {
    const Track rumble =
        Noise(3.5f, 8).LowPass(150).Shaped(Wander(3.5f, 9, 0.3f, 1, 8)).Swell(0.05f, 2.6f);
    // Thirty low pieces make the boulders and 110 high ones the gravel, which goes on longer.
    return rumble.At(1) + Debris(2.4f, 30, 220, 8).At(0.8f) + Debris(3, 110, 1200, 9).At(0.3f);
  });
  AddSound(shelf, "fuse", {.peak = 0.3f, .loops = true}, [] {
    // The fizz is 1.8 seconds with 0.3 given to the seam, which leaves the 1.5 over which the
    // sparks are scattered. Wrapped takes its length from the fizz, but the scatter's 1.5 is
    // written out and must be changed along with it.
    const Track fizz =
        Noise(1.8f, 1).HighPass(3800).Shaped(Wander(1.8f, 45, 0.25f, 1, 1)).Seamless(0.3f).At(0.6f);
    return (fizz +
            Scatter(1.5f, 60, 2,
                    [](auto& random) { return Snap(0.008f, random.Range(2000.f, 6000.f), 3); }))
        .Wrapped(fizz.Seconds());
  });
}

}  // namespace art::sound
