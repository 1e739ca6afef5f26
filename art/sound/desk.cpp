/*
 * Builds the short sounds of the desk and the slot machine out of snaps, thumps, rings and
 * filtered noise. StockDesk registers them, and some recipes are reused inside others: Book
 * contains Paper, the medal contains Stamp, and the reward and the slot win contain Coins. The
 * typewriter and the slot wheel are loops, both laid out on exactly one second and closed by
 * Wrapped(1).
 */
#include "art/sound/recipes.h"

namespace art::sound {
namespace {

Track Coin(engine::Random& random) {
  const float pitch = random.Range(2900.f, 4300.f);
  // The upper partials aren't whole multiples of the pitch, which is what makes a ring sound
  // metallic. A pitch of 3000 gives 3000, 4770, 6930 and 8700 Hz.
  return Ring(0.35f, {pitch, pitch * 1.59f, pitch * 2.31f, pitch * 2.9f});
}

Track Coins(float seconds, int count) {
  return Scatter(seconds, count, 5, Coin) + Snap(0.03f, 5000, 1).At(0.5f);
}

Track Paper() {
  const Track slide =
      Noise(0.3f, 1).BandPass({{0, 1500}, {0.3f, 4200}}, 0.8f).Shaped(Wander(0.3f, 60, 0.3f, 1, 2));
  const Track crinkle = Scatter(
      0.25f, 14, 3, [](auto& random) { return Snap(0.012f, random.Range(3000.f, 7000.f), 4); });
  return slide.Swell(0.08f, 0.16f).At(1) + crinkle.At(0.45f);
}

Track Stamp() {
  // The clack follows the blow by 0.11 seconds, and the reverb goes over the sum so that both sit
  // in one room.
  return (Thump(0.2f, 190, 75) + Snap(0.06f, 700, 1).At(0.7f) + Clack(1300, 2).At(0.2f).Late(0.11f))
      .Reverb(0.25f, 0.25f);
}

Track Book() {
  const Track drag = Noise(0.36f, 4).BandPass({{0, 350}, {0.3f, 900}}, 0.9f).Swell(0.15f, 0.12f);
  // The thud waits for 0.32 seconds, when the 0.36 second drag is nearly over.
  return drag.At(0.6f) + Paper().At(0.22f) +
         (Thump(0.16f, 140, 70) + Snap(0.05f, 450, 5).At(0.5f)).At(0.7f).Late(0.32f);
}

Track Typewriter() {
  constexpr int kStrokes = 13;
  engine::Random random(7);
  // The hum starts 0.2 seconds longer than the loop, which is the part given to the seam.
  Track keys = Noise(1.2f, 2).BandPass(240, 3).At(0.02f).Seamless(0.2f);
  for (int i = 0; i < kStrokes; ++i) {
    const Track stroke = Clack(random.Range(1900.f, 2700.f), i) + Thump(0.04f, 260, 140).At(0.5f);
    // Each stroke has a slot of 1/13 second and comes at most 0.45 of a slot late, so strokes keep
    // their order. The last starts between 0.923 and 0.958 seconds, inside the loop, and its ring
    // is left to Wrapped.
    keys.Add(stroke.At(random.Range(0.6f, 1.f)), (float(i) + random.Range(0.f, 0.45f)) / kStrokes);
  }
  return keys.Wrapped(1);
}

Track Ratchet() {
  constexpr int kTeeth = 14;
  Track wheel = Noise(1.2f, 1).BandPass(320, 3).At(0.12f).Seamless(0.2f);
  // The teeth alternate between two pitches. Their count is even, so the pattern carries on over
  // the join: tooth 13 is 1500 Hz and tooth 0 is 1700.
  for (int i = 0; i < kTeeth; ++i) wheel.Add(Clack(i % 2 ? 1500.f : 1700.f, i), float(i) / kTeeth);
  return wheel.Wrapped(1);
}

}  // namespace

void StockDesk(Shelf& shelf) {
  AddSound(shelf, "click", {.peak = 0.5f}, [] {
    return Snap(0.03f, 2300, 1) + Thump(0.06f, 420, 230).At(0.7f) +
           Snap(0.02f, 3600, 2).At(0.35f).Late(0.04f);
  });
  AddSound(shelf, "tick", {.peak = 0.28f},
           [] { return Snap(0.02f, 3200, 1) + Ring(0.04f, {1900}).At(0.5f); });
  AddSound(shelf, "paper", {.peak = 0.4f}, Paper);
  AddSound(shelf, "book", {.peak = 0.55f}, Book);
  AddSound(shelf, "stamp", {.peak = 0.9f}, Stamp);
  AddSound(shelf, "coins", {.peak = 0.55f}, [] { return Coins(0.35f, 9); });
  AddSound(shelf, "reward", {.peak = 0.6f}, [] {
    return (Play(Bell, 0.08f, "A5:1 D6 F#6 A6") + Coins(0.3f, 6).At(0.4f)).Reverb(0.8f, 0.25f);
  });
  AddSound(shelf, "medal", {.peak = 0.8f}, [] {
    return Stamp().At(0.8f) + Ring(1.4f, {1175, 1770, 2960, 4130}).At(0.5f);
  });
  AddSound(shelf, "typewriter", {.peak = 0.35f, .loops = true}, Typewriter);
  AddSound(shelf, "slot_spin", {.peak = 0.35f, .loops = true}, Ratchet);
  AddSound(shelf, "slot_stop", {.peak = 0.7f},
           [] { return Clack(620, 1) + Thump(0.15f, 170, 80); });
  AddSound(shelf, "slot_win", {.peak = 0.65f}, [] {
    // The coins come in at 0.25 seconds, while the seven notes of 0.09 seconds are still playing.
    return Play(Bell, 0.09f, "D6:1 A6 D6 A6 D6 A6 D7") + Coins(1, 30).At(0.6f).Late(0.25f);
  });
}

}  // namespace art::sound
