/*
 * Builds instruments from the basic sources, and plays written notes on them. The pitched ones
 * share a signature, so Play can take one as a plain function pointer, call it for each note and
 * mix the results into a single part. They may return more than the `seconds` asked for, and that
 * tail then sounds over the next note.
 */
#include "art/workshop/sound/instruments.h"

#include <cmath>
#include <sstream>
#include <string>

#include "art/workshop/sound/sources.h"

namespace art::sound {
namespace {

// The dots stand for the black keys, so a letter's index is its distance from C in semitones. A4
// gives 9 + 12 * 4 = 57, which is 440 Hz; Bb3 gives 11 - 1 + 36 = 46, about 233 Hz. The octave is
// the last character, a single digit.
float PitchOf(const std::string& note) {
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const int semitones = int(kScale.find(note[0])) + accidental + 12 * (note.back() - '0');
  constexpr int kConcertA = 57;
  return 440 * std::exp2(float(semitones - kConcertA) / 12);
}

/// Several players on one note, none of them quite steady.
Track Unison(float hertz, float seconds, int players, float spread) {
  Track sum;
  for (int i = 0; i < players; ++i) {
    // Spaces the players evenly about the true pitch: three at 440 Hz with a spread of 0.004 play
    // 438.24, 440 and 441.76. The seed comes from pitch and player, so a repeated note sounds the
    // same.
    const float own = hertz * (1 + spread * (float(i) - float(players - 1) / 2));
    sum.Add(Saw(seconds, Wander(seconds, 7, own * 0.998f, own * 1.002f, uint64_t(hertz) + i)));
  }
  return sum.Shaped(1.f / float(players));
}

}  // namespace

Track Accordion(float hertz, float seconds) {
  const Track reeds = Unison(hertz, seconds + 0.08f, 2, 0.006f);
  const Track body = reeds.LowPass(2400) + reeds.BandPass(1100, 2).Shaped(0.6f);
  return body.Shaped({{0, 0.7f}, {seconds * 0.6f, 1}, {seconds + 0.08f, 0.8f}}).Swell(0.06f, 0.14f);
}

Track Strings(float hertz, float seconds) {
  return Unison(hertz, seconds + 0.5f, 4, 0.003f).LowPass(1300).Swell(0.45f, 0.7f);
}

Track ShortBow(float hertz, float seconds) {
  return Unison(hertz, seconds, 3, 0.004f)
      .LowPass({{0, 2200}, {seconds, 500}}, 1.1f)
      .Swell(0.008f, seconds * 0.6f);
}

Track Horn(float hertz, float seconds) {
  // The last key lies 0.3 s beyond the note, which keeps it after the one at 0.25 s however short
  // the note is.
  const Sweep lips{{0, hertz}, {0.07f, hertz * 6}, {0.25f, hertz * 4}, {seconds + 0.3f, hertz * 3}};
  return Unison(hertz, seconds + 0.1f, 3, 0.002f).LowPass(lips, 0.9f).Swell(0.035f, 0.16f);
}

Track Guitar(float hertz, float seconds) { return Pluck(seconds + 0.5f, hertz, uint64_t(hertz)); }

Track Bell(float hertz, float seconds) {
  return Ring(seconds + 1.2f, {hertz, hertz * 2.01f, hertz * 3.02f, hertz * 4.2f});
}

Track BassDrum() { return (Thump(0.6f, 130, 48) + Snap(0.05f, 900, 1).At(0.2f)).Driven(1.5f); }

Track Tom(float hertz) {
  return Thump(0.45f, hertz * 1.6f, hertz) + Snap(0.08f, hertz * 6, 2).At(0.3f);
}

Track Snare(uint64_t seed) {
  return Noise(0.24f, seed).HighPass(1400).LowPass(8000).Struck().At(0.7f) +
         Thump(0.12f, 290, 190).At(0.5f);
}

Track Cymbal(float seconds) {
  return Noise(seconds, 3).HighPass(4200).Struck(0.004f).At(0.8f) +
         Ring(seconds, {3150, 4370, 5230, 6810}).At(0.12f);
}

Track Play(Instrument instrument, float secondsPerBeat, std::string_view notes) {
  Track part;
  float beat = 0;
  float length = 1;
  std::istringstream words{std::string(notes)};
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const size_t colon = word.find(':');
    if (colon != std::string::npos) length = std::stof(word.substr(colon + 1));
    // Without a colon, substr runs to the end of the word. The notes of a chord share one start,
    // since `beat` moves on only after the whole word.
    std::istringstream chord(word.substr(0, colon));
    for (std::string note; std::getline(chord, note, '+');) {
      if (note != "-")
        part.Add(instrument(PitchOf(note), length * secondsPerBeat), beat * secondsPerBeat);
    }
    beat += length;
  }
  return part.At(1);
}

}  // namespace art::sound
