/*
 * Builds the train with its whistle and brake, the plane, the machinery, steam and the alerts. The
 * train and the plane are loops: the train lays its beats on a fixed length and wraps what runs
 * over, while the plane is closed by its seam alone. Steam is a sound in its own right and also a
 * layer in Brake and Whistle. Whistle is declared in recipes.h, and the splash in music.cpp uses
 * it.
 */
#include "art/sound/recipes.h"

namespace art::sound {
namespace {

Track Steam(float seconds) {
  return Noise(seconds, 4)
      .BandPass({{0, 2200}, {seconds, 4200}}, 0.6f)
      .Swell(0.05f, seconds * 0.8f)
      .At(1);
}

/// Four beats of exhaust to a turn of the wheels, over rumble and rail joints.
Track Train() {
  constexpr float kSeconds = 3.2f;
  constexpr float kAccents[] = {1, 0.55f, 0.75f, 0.5f};
  // The extra half second is what the seam uses up, leaving 3.2 seconds of rumble to match the
  // beats.
  Track train = Noise(kSeconds + 0.5f, 1).LowPass(130).Seamless(0.5f).At(0.55f);
  // Sixteen beats in 3.2 seconds fall 0.2 apart. A chuff lasts 0.42, so neighbours overlap, and
  // the last one starts at 3.0 and runs past the end, which is why the whole is wrapped.
  for (int i = 0; i < 16; ++i) {
    const Track chuff =
        Noise(0.42f, i).BandPass({{0, 1300}, {0.3f, 450}}, 0.7f).Struck(0.02f).At(1) +
        Thump(0.2f, 110, 60).At(0.5f);
    train.Add(chuff.At(kAccents[i % 4]), kSeconds * float(i) / 16);
  }
  // The joints come in pairs 0.14 seconds apart. The second four repeat the first four 1.6 seconds
  // later, half a loop, so the pattern stays even across the join.
  for (float moment : {0.1f, 0.24f, 0.7f, 0.84f, 1.7f, 1.84f, 2.3f, 2.44f})
    train.Add(Clack(310, 2).At(0.4f), moment);
  return train.Wrapped(kSeconds);
}

Track Brake() {
  Track squeal;
  for (float pitch : {2150.f, 2890.f, 3610.f}) {
    // Each tone is seeded by its own pitch, so the three waver and fade apart from each other.
    const auto seed = uint64_t(pitch);
    squeal.Add(Sine(2.2f, Wander(2.2f, 14, pitch * 0.99f, pitch * 1.01f, seed))
                   .Shaped(Wander(2.2f, 5, 0.1f, 1, seed)));
  }
  const Track grind = Noise(2.2f, 1).BandPass({{0, 900}, {2.2f, 300}}, 2);
  // The clack lands at 2 seconds, as the squeal dies away, and the steam is let out at 2.2, when
  // it has ended.
  return (squeal.At(0.4f) + grind.At(0.7f)).Swell(0.5f, 0.4f) +
         Clack(210, 1).Echo(0.13f, 0.6f, 3).Late(2) + Steam(1.2f).At(0.5f).Late(2.2f);
}

/// Two engines, not quite in step.
Track Plane() {
  // Saws at 72 and 73 Hz beat once a second. The 3 seconds left after the seam hold a whole number
  // of beats, so the throb carries on over the join.
  const Track engines =
      (Saw(3.5f, 72) + Saw(3.5f, 73) + Saw(3.5f, 145).At(0.4f)).LowPass(750, 1.5f);
  return (engines.Driven(2).At(1) + Noise(3.5f, 1).BandPass(500, 0.7f).At(0.35f)).Seamless(0.5f);
}

Track Machinery() {
  Track gears = Saw(3.2f, {{0, 35}, {0.6f, 62}, {2.6f, 58}, {3.2f, 30}})
                    .LowPass(420, 2)
                    .Swell(0.3f, 0.4f)
                    .At(0.6f);
  // The last of the twenty clacks comes at 2.66 seconds, just after the saw begins to run down at
  // 2.6; the final thud follows at 3.
  for (int i = 0; i < 20; ++i)
    gears.Add(Clack(i % 2 ? 430.f : 520.f, i).At(0.3f), 0.14f * float(i));
  return gears.Add(Clack(150, 1) + Thump(0.5f, 110, 45), 3).Reverb(0.9f, 0.3f);
}

/// A hand-cranked siren, and a klaxon.
Track Alert(int take) {
  // Take 1 is the siren and any other take is the klaxon. The klaxon's echo comes after 0.75
  // seconds, longer than the 0.55 second call, so it's heard as separate blasts.
  const Track call = take == 1 ? Saw(2.4f, {{0, 210}, {0.8f, 620}, {1.4f, 650}, {2.4f, 330}})
                                     .LowPass(1500)
                                     .Swell(0.3f, 0.8f)
                               : Saw(0.55f, {{0, 170}, {0.2f, 290}, {0.55f, 300}})
                                     .BandPass(1100, 1.5f)
                                     .Driven(3)
                                     .Swell(0.02f, 0.08f)
                                     .Echo(0.75f, 0.95f, 2);
  return call.Reverb(1, 0.35f);
}

}  // namespace

Track Whistle(float seconds, float hertz) {
  Track pipes = Steam(seconds).At(0.25f);
  // The ratios make a minor chord: 392 Hz gives about 392, 466 and 588.
  for (float pitch : {hertz, hertz * 1.19f, hertz * 1.5f}) {
    // Each pipe starts 7 percent flat, reaches its pitch at 0.15 seconds, holds it until 0.2
    // before the end and then sags. The points stay in order only if `seconds` is above 0.35; the
    // shortest whistle here is 0.45.
    const Sweep scoop{
        {0, pitch * 0.93f}, {0.15f, pitch}, {seconds - 0.2f, pitch}, {seconds, pitch * 0.95f}};
    pipes.Add(Saw(seconds, scoop).LowPass(pitch * 2) +
              Noise(seconds, uint64_t(pitch)).BandPass(scoop, 25).At(0.5f));
  }
  return pipes.Swell(0.08f, 0.25f).At(1);
}

void StockMachines(Shelf& shelf) {
  AddSound(shelf, "train", {.peak = 0.8f, .loops = true, .narrow = true}, Train);
  AddSound(shelf, "train_whistle", {.peak = 0.65f, .narrow = true}, [] {
    return (Whistle(0.45f, 392) + Whistle(1.3f, 392).Late(0.55f))
        .Echo(0.4f, 0.2f, 2)
        .Reverb(1.2f, 0.3f);
  });
  AddSound(shelf, "train_brake", {.peak = 0.55f, .narrow = true}, Brake);
  AddSound(shelf, "steam", {.peak = 0.4f}, [] { return Steam(1.6f); });
  AddSound(shelf, "plane", {.peak = 0.7f, .loops = true, .narrow = true}, Plane);
  AddSound(shelf, "machinery", {.peak = 0.7f, .narrow = true}, Machinery);
  AddTakes(shelf, "alert", 2, {.peak = 0.55f, .narrow = true}, Alert);
}

}  // namespace art::sound
