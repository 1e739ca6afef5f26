/*
 * Writes two music loops and a few short jingles as strings of notes. In the strings a colon gives
 * a length in beats, which the notes after it keep until the next colon, a plus stacks notes into
 * a chord and a dash is a rest; Play also takes the seconds in a beat. MenuTheme and BattleLoop
 * mix their parts into a Stereo, and StockMusic passes the length of sixteen bars separately, so
 * notes, bars and tempo have to be changed together.
 */
#include <fmt/format.h>

#include "art/sound/recipes.h"

namespace art::sound {
namespace {

constexpr float kWaltzBeat = 60.f / 84;
constexpr float kMarchBeat = 60.f / 128;
constexpr int kBars = 16;

/// A slow waltz in D minor, as the crew might play it in a siding.
Stereo MenuTheme() {
  const auto play = [](Instrument instrument, float level, std::string_view notes) {
    return Play(instrument, kWaltzBeat, notes).At(level);
  };
  Stereo mix;
  // Three beats to a bar and sixteen bars make 48 beats, and the parts below are written to fill
  // the same 48, rests included.
  mix.Add(play(Accordion, 0.5f,
               "A4:2 D5:1 | F5:1.5 E5:0.5 D5:1 | D5:2 Bb4:1 | A4:3 |"
               "G4:1 Bb4 D5 | F5:1.5 E5:0.5 D5:1 | E5:2 D5:0.5 C#5 | A4:2 -:1 |"
               "A4:1 D5 F5 | A5:1.5 G5:0.5 F5:1 | G5:1.5 F5:0.5 E5:1 | F5:2 D5:1 |"
               "Bb4:1 D5 G5 | F5:1.5 E5:0.5 D5:1 | E5:1 A4 C#5 | D5:2 -:1"),
          0, 0.2f);
  // One bass note to a bar, in step with the chord list below; in the second bar an A lies under
  // the D minor chord.
  mix.Add(play(Guitar, 0.6f, "D2:3 A2 G2 D2 G2 Bb2 A2 A2 D2 F2 C3 Bb2 G2 D2 A2 D2"), 0);

  constexpr std::string_view kDm = "D3+F3+A3", kGm = "D3+G3+Bb3", kBb = "D3+F3+Bb3",
                             kA = "C#3+E3+A3", kF = "C3+F3+A3", kC = "C3+E3+G3";
  std::string strums, pads;
  for (std::string_view chord :
       {kDm, kDm, kGm, kDm, kGm, kBb, kA, kA, kDm, kF, kC, kBb, kGm, kDm, kA, kDm}) {
    // The rest takes the first beat, and its length of one carries over to the two strums, so the
    // guitar plays on beats two and three.
    strums += fmt::format("-:1 {0} {0} ", chord);
    pads += fmt::format("{}:3 ", chord);
  }
  mix.Add(play(Guitar, 0.3f, strums), 0, -0.5f);
  mix.Add(play(Strings, 0.26f, pads), 0, 0.45f);
  // The 24 beats of rest hold this part back until the ninth bar.
  mix.Add(play(Strings, 0.2f, "-:24 F4:3 A4 G4 F4 G4 A4:4 G4:2 F4:3"), 0, -0.6f);
  mix.Add(play(Bell, 0.1f, "-:10 D6:1 A5 -:10 E6:1 C#6 -:22 A5:1 D6"), 0, 0.7f);
  return mix;
}

/// Wheels over rail joints, in the snare, under big drums.
void AddBattleDrums(Stereo& mix) {
  constexpr float kAccents[] = {0.3f, 0.07f, 0.16f, 0.1f};
  for (int bar = 0; bar < kBars; ++bar) {
    // Turns a beat within the bar into seconds from the start of the loop.
    const auto at = [&](float beat) { return (float(bar) * 4 + beat) * kMarchBeat; };
    for (float beat : {0.f, 1.5f, 2.f})
      mix.Add(BassDrum().At(beat == 1.5f ? 0.5f : 0.8f), at(beat));
    for (int step = 0; step < 16; ++step) {
      // Steps 4 and 12 carry the backbeat at 0.45. The other steps cycle through the accents and
      // reach 0.18 at most.
      const float level = step % 8 == 4 ? 0.45f : kAccents[step % 4] * 0.6f;
      // The number given to Snare is different for each of the 256 strokes in the loop.
      mix.Add(Snare(bar * 16 + step).At(level), at(float(step) / 4), 0.25f);
    }
    if (bar % 4 == 3) {
      // Every fourth bar ends in a fill on its last beat: four toms at 140, 122, 104 and 86 Hz,
      // moving across from 0.5 to about -0.5.
      for (int i = 0; i < 4; ++i) {
        mix.Add(Tom(140 - 18 * float(i)).At(0.55f), at(3 + float(i) / 4), 0.5f - 0.33f * float(i));
      }
    }
    if (bar % 8 == 0) mix.Add(Cymbal(2.5f).At(0.22f), at(0), -0.4f);
  }
}

Stereo BattleLoop() {
  Stereo mix;
  AddBattleDrums(mix);
  std::string bass;
  for (std::string_view root :
       {"D", "D", "Bb", "C", "D", "D", "Eb", "A", "D", "F", "G", "Bb", "D", "Bb", "G", "A"}) {
    // Each root fills a bar of four beats: six notes of a half, two of a quarter and one of a
    // half, moving between the root and its octave.
    bass += fmt::format("{0}2:0.5 {0}2 {0}3 {0}2 {0}2 {0}3 {0}2:0.25 {0}2 {0}3:0.5 ", root);
  }
  mix.Add(Play(ShortBow, kMarchBeat, bass).At(0.55f), 0, -0.3f);
  mix.Add(Play(Strings, kMarchBeat,
               "D4+A4:8 D4+Bb4:4 E4+C5 F4+D5:8 G4+Eb5:4 E4+C#5 |"
               "F4+D5 F4+C5 G4+D5 F4+D5 A4+F5 Bb4+F5 Bb4+G5 A4+E5")
              .At(0.2f),
          0, 0.55f);
  // For eight bars the horn plays only short chords; the tune enters at the ninth.
  mix.Add(Play(Horn, kMarchBeat,
               "D3+A3:1.5 -:14.5 | D3+A3:1.5 -:6.5 Eb3+Bb3:3 -:1 A2+E3:3 -:1 |"
               "A3:1.5 D4:0.5 D4:2 | F4:1.5 E4:0.5 C4:2 | D4:1.5 Bb3:0.5 G3:2 | Bb3:1 D4 F4:2 |"
               "A4:2.5 G4:0.5 F4:1 | F4:1.5 D4:0.5 Bb3:2 | G4:1.5 F4:0.5 D4:2 | E4:2 C#4:1.5")
              .At(0.5f),
          0, 0.1f);
  return mix;
}

Track Victory() {
  const Track fanfare =
      Play(Horn, 0.16f, "A3:1 A3 A3 D4+A3:3 F#4+D4 A4+F#4:2 G4+E4:1 D5+A4+F#4+D3:9");
  // The drums are placed by hand on the fanfare's beats of 0.16 seconds. The snare falls on the
  // three opening notes, the bass drum on beat 3 at 0.48 and the crash on beat 12, the last chord,
  // at 1.92. A new tempo needs new times here.
  const Track drums =
      Snare(1).Echo(0.16f, 0.9f, 2) + BassDrum().Late(0.48f) + (BassDrum() + Cymbal(2)).Late(1.92f);
  return (fanfare + drums.At(0.5f)).Reverb(1.6f, 0.4f);
}

Track Defeat() {
  const Track lament = Play(Horn, 0.5f, "A3+D3:1 G3+Bb2 F3+A2 E3+A2 D3+D2:3").LowPass(900);
  // Four beats of half a second come before the final chord, so the bell at 2 seconds sounds with
  // it.
  return (lament + Bell(147, 2).At(0.5f).Late(2) + BassDrum().At(0.7f)).Reverb(2, 0.5f);
}

}  // namespace

void StockMusic(Shelf& shelf) {
  // The lengths come to about 34.3 seconds for the waltz and 30 for the march.
  AddMusic(shelf, "music_menu", kBars * 3 * kWaltzBeat, 2.2f, 0.29f, MenuTheme);
  AddMusic(shelf, "music_battle", kBars * 4 * kMarchBeat, 1.2f, 0.3f, BattleLoop);
  AddSound(shelf, "win", {.peak = 0.85f}, Victory);
  AddSound(shelf, "lose", {.peak = 0.85f, .narrow = true}, Defeat);
  AddSound(shelf, "level_up", {.peak = 0.75f}, [] {
    // The bell rests for three beats and enters with the horn's held chord.
    return (Play(Horn, 0.11f, "D4:1 F#4 A4 D5+A4+F#4:6") +
            Play(Bell, 0.11f, "-:3 D6:1 F#6 A6").At(0.35f))
        .Reverb(1.2f, 0.35f);
  });
  AddSound(shelf, "splash", {.peak = 0.8f, .narrow = true}, [] {
    return (Play(Horn, 1, "D2+A2+D3:1.8") + BassDrum() + Whistle(1.3f, 330).At(0.3f).Late(0.5f))
        .Reverb(1.8f, 0.5f);
  });
}

}  // namespace art::sound
