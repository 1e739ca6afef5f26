/*
 * Builds gunshots, their tails, reloads and other handling noises. The guns in StockGuns' table
 * share Shot and differ only in the numbers of their Report; the rocket gives Shot a Report of its
 * own and adds a motor, and the coil gun has a separate recipe. Reloads are laid out in seconds
 * from Slide, Rack and Clack. Clack is defined here and declared in recipes.h, because other sound
 * files build on it too.
 */
#include "art/sound/recipes.h"

namespace art::sound {
namespace {

/// What sets one class of gun apart from another.
struct Report {
  // Length of the blast in seconds; the punch and the closing of the filter scale with it.
  float seconds;
  /// The pitch of the crack, and of the punch under it.
  float crack, punch;
  // Level of the punch before the drive; the heaviest guns go above 1.
  float weight;
  /// When the action cycles, and how it rings.
  float actionAt, action;
};

Track Shot(const Report& report) {
  const float seconds = report.seconds;
  // The filter shuts fast and then slowly. For the pistol it goes from 7500 Hz to 1750 in 0.039
  // seconds, and to 260 by the end at 0.26. The middle point is a share of the length, so the
  // points stay in order for any positive length.
  const Sweep closing{
      {0, report.crack * 3}, {seconds * 0.15f, report.crack * 0.7f}, {seconds, 260}};
  // The crack's pitch is also the noise seed, so two guns with the same crack would share their
  // noise.
  const Track blast = Noise(seconds, uint64_t(report.crack)).LowPass(closing).Struck(0.0003f).At(1);
  const Track bang = blast + Snap(0.03f, report.crack * 1.5f, 2).At(0.8f) +
                     Thump(seconds * 0.7f, report.punch * 3, report.punch).At(report.weight);
  // The action is added after the drive, so it isn't distorted along with the bang, and the reverb
  // then covers both.
  return (bang.Driven(3.5f).At(1) + Clack(report.action, 3).At(0.16f).Late(report.actionAt))
      .Reverb(0.4f, 0.16f);
}

/// Something metal sliding along its rails.
Track Slide(float seconds, float from, float to) {
  return Noise(seconds, 6)
      .BandPass({{0, from}, {seconds, to}}, 3)
      .Shaped(Wander(seconds, 90, 0.4f, 1, 7))
      .Swell(seconds / 3, seconds / 4)
      .At(0.3f);
}

/// A bolt or a pump, drawn back and let go.
Track Rack(float hertz) {
  // The bolt slides back from 0, stops at 0.08, runs forward from 0.16 and hits home at 0.22
  // seconds. The return slide mirrors the first, falling from twice `hertz` to `hertz`.
  return Slide(0.09f, hertz, hertz * 2) + Clack(hertz * 1.2f, 1).At(0.6f).Late(0.08f) +
         Slide(0.07f, hertz * 2, hertz).Late(0.16f) +
         (Clack(hertz, 2) + Thump(0.08f, 240, 130).At(0.5f)).Late(0.22f);
}

/// A magazine out, another in, and the action worked.
Track Reload(float seconds, float hertz) {
  const Track seat = Clack(hertz * 0.7f, 4) + Thump(0.1f, 220, 110).At(0.7f);
  // The magazine seats at half time, its slide starts 0.11 seconds earlier, and the rack starts
  // 0.3 before the end. Reload(1, 1700) slides in at 0.39, seats at 0.5 and racks at 0.7. With
  // `seconds` below 0.6 the rack would come before the seating, and below 0.3 its start would be
  // negative.
  return Clack(hertz * 1.5f, 3).At(0.5f) + Slide(0.16f, hertz * 1.6f, hertz).Late(0.04f) +
         Slide(0.12f, hertz, hertz * 1.5f).Late(seconds * 0.5f - 0.11f) +
         seat.Late(seconds * 0.5f) + Rack(hertz).Late(seconds - 0.3f);
}

Track LoadShells() {
  Track shells;
  for (int i = 0; i < 3; ++i) {
    shells.Add(Slide(0.08f, 700, 1100) +
                   (Snap(0.05f, 800, i) + Clack(1400, i).At(0.3f)).At(0.6f).Late(0.07f),
               0.3f * float(i));
  }
  // The shells go in at 0, 0.3 and 0.6 seconds, so the pump at 1 follows the last of them.
  return shells + Rack(650).Late(1);
}

Track Coil() {
  const Track arc = Saw(0.3f, {{0, 2600}, {0.05f, 700}, {0.3f, 140}})
                        .Shaped(Wander(0.3f, 300, 0.2f, 1, 1))
                        .Struck();
  return (arc.At(1) + Snap(0.1f, 5200, 2).At(0.6f) + Thump(0.2f, 300, 70) +
          Ring(0.35f, {1240, 1870}).At(0.15f))
      .Driven(2.5f)
      .Reverb(0.4f, 0.2f);
}

Track Rocket() {
  // The motor starts from silence and is full at 0.06 seconds, which leaves the first instant to
  // the shot.
  const Track motor = Noise(0.9f, 1)
                          .BandPass({{0, 2400}, {0.9f, 500}}, 0.9f)
                          .Shaped({{0, 0}, {0.06f, 1}, {0.3f, 0.45f}, {0.9f, 0}});
  return Shot({0.5f, 900, 42, 1.3f, 0.3f, 400}).At(1) + motor.At(0.6f);
}

/// A shot coming back off the hills.
Track Tail(float seconds, float hertz) {
  // The filter closes to a fifth of where it began: 1700 Hz falls to 340.
  return Noise(seconds, 9)
      .LowPass({{0, hertz}, {seconds, hertz / 5}})
      .Shaped(Wander(seconds, 12, 0.5f, 1, 3))
      .Struck(0.05f)
      .Echo(0.27f, 0.35f, 2);
}

}  // namespace

void StockGuns(Shelf& shelf) {
  const std::pair<const char*, Report> reports[] = {
      {"shot_pistol", {0.26f, 2500, 105, 0.7f, 0.05f, 2100}},
      {"shot_smg", {0.19f, 2000, 120, 0.75f, 0.035f, 1500}},
      {"shot_rifle", {0.36f, 3000, 78, 0.9f, 0.06f, 1200}},
      {"shot_shotgun", {0.62f, 1300, 52, 1.2f, 0.34f, 700}},
      {"shot_mg", {0.3f, 1600, 62, 1.15f, 0.05f, 850}},
      {"shot_rotary", {0.14f, 2300, 88, 1, 0.02f, 1000}}};
  for (const auto& [name, report] : reports) {
    // The lambda keeps its own copy of the report, because the table is local to this function.
    AddSound(shelf, name, {.peak = 0.85f}, [report = report] { return Shot(report); });
  }
  AddSound(shelf, "shot_coil", {.peak = 0.75f}, Coil);
  AddSound(shelf, "shot_rocket", {.peak = 0.95f}, Rocket);
  AddSound(shelf, "tail_light", {.peak = 0.2f, .narrow = true}, [] { return Tail(1, 1700); });
  AddSound(shelf, "tail_heavy", {.peak = 0.3f, .narrow = true}, [] { return Tail(1.8f, 900); });

  AddSound(shelf, "reload_pistol", {.peak = 0.6f}, [] { return Reload(1, 1700); });
  AddSound(shelf, "reload_magazine", {.peak = 0.65f}, [] { return Reload(1.3f, 1150); });
  AddSound(shelf, "reload_heavy", {.peak = 0.7f}, [] { return Reload(1.7f, 640); });
  AddSound(shelf, "reload_shotgun", {.peak = 0.65f}, LoadShells);
  AddSound(shelf, "gun_empty", {.peak = 0.5f}, [] { return Clack(2300, 1); });
  AddSound(shelf, "gun_swap", {.peak = 0.55f}, [] {
    return Noise(0.2f, 1).BandPass(700).Swell(0.08f, 0.1f).At(0.4f) + Rack(1000).Late(0.1f);
  });
  AddSound(shelf, "ammo", {.peak = 0.6f}, [] {
    // The closing clack comes at 0.27, just after the 0.25 seconds over which the rounds are
    // scattered.
    return Scatter(0.25f, 12, 2,
                   [](auto& random) { return Clack(random.Range(1800.f, 3200.f), 1); })
               .At(0.6f) +
           Clack(750, 2).Late(0.27f);
  });
  AddSound(shelf, "overheat", {.peak = 0.5f}, [] {
    return Clack(900, 1) +
           Noise(1.3f, 2).HighPass({{0, 2500}, {1.3f, 5500}}).Swell(0.04f, 1.1f).At(0.6f);
  });
}

Track Clack(float hertz, uint64_t seed) {
  // Low parts ring longer: 150 Hz rings for 0.43 seconds and 3000 Hz for 0.05. `hertz` is a
  // divisor here, so it must be above zero.
  return (Snap(0.035f, hertz * 1.6f, seed) +
          Ring(0.03f + 60 / hertz, {hertz, hertz * 1.73f, hertz * 2.81f, hertz * 4.1f}).At(0.55f))
      .At(1);
}

}  // namespace art::sound
