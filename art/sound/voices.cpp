/*
 * Builds the cries of the zombies, the boss, the bat and the player, and the spoken lines. Cries
 * with several takes work out their pitch and seed from the take number, so takes differ from each
 * other but are asked for in the same way each time. Spoken lines go through AddLines, which makes
 * one take of each sentence by way of Speak and OverRadio. StockVoices registers them all and
 * names the intro and outro lines by their position in kSpokenLines.
 */
#include <fmt/format.h>

#include "art/sound/recipes.h"
#include "scenes/levels/spoken_lines.h"

namespace art::sound {
namespace {

constexpr Cut kSpeech{.peak = 0.95f, .narrow = true};

/// The pitch climbs to `high` a third of the way in, and sags.
Sweep Arch(float seconds, float low, float high) {
  // The end lies below the start: Arch(1, 100, 150) goes from 100 to 150 at 0.3 seconds and down
  // to 75 at 1.
  return {{0, low}, {seconds * 0.3f, high}, {seconds, low * 0.75f}};
}

Track Groan(int take) {
  // The take seeds the generator, so a take keeps its character. Draws happen in the order
  // written, which braces guarantee, so a draw added in the middle changes those after it.
  engine::Random random(take);
  const float seconds = random.Range(1.2f, 2.f);
  // Higher takes are higher and smaller: take 1 groans at 71 Hz with a size of 1.25, take 6 at 136
  // with a size of 1.
  const float pitch = 58 + 13 * float(take);
  return Cry({.seconds = seconds,
              .pitch = Arch(seconds, pitch, pitch * random.Range(1.15f, 1.4f)),
              .vowel = {{0, 0},
                        {seconds * 0.4f, random.Range(1.f, 2.4f)},
                        {seconds, random.Range(0.f, 1.f)}},
              .size = 1.3f - 0.05f * float(take),
              .rasp = random.Range(0.55f, 0.9f),
              .seed = uint64_t(take)})
      .Driven(2)
      .Reverb(0.6f, 0.18f);
}

Track Snarl(int take) {
  const float seconds = 0.55f + 0.07f * float(take);
  const float pitch = 95 + 24 * float(take);
  // The fields are given by position here: length, pitch, vowel, size, rasp, breath and seed.
  // Seeds from 11 up keep the snarls clear of the groans' 1 to 6, and the death rattles start at
  // 21.
  return Cry({seconds,
              Arch(seconds, pitch, pitch * 1.7f),
              {{0, 1}, {0.15f, 2.3f + 0.15f * float(take)}, {seconds, 1.6f}},
              1.1f,
              1,
              0.6f,
              uint64_t(10 + take)})
      .Driven(4)
      .Reverb(0.4f, 0.15f);
}

Track DeathRattle(int take) {
  const float seconds = 0.9f + 0.12f * float(take);
  const float pitch = 120 + 22 * float(take);
  // The pitch jumps up by a quarter in the first tenth of a second, then collapses to 24 Hz as the
  // vowel closes.
  const Track last =
      Cry({seconds,
           {{0, pitch}, {0.1f, pitch * 1.25f}, {seconds * 0.6f, pitch * 0.4f}, {seconds, 24}},
           {{0, 2.6f}, {seconds, 0.3f}},
           1.15f,
           0.9f,
           0.45f,
           uint64_t(20 + take)});
  return last.Driven(2.5f).Reverb(0.5f, 0.15f);
}

/// Three throats an octave apart.
Track Roar(float seconds, float pitch, uint64_t seed) {
  Track roar;
  // The top voice is a little sharp of a true octave, so it beats against the others: over 60 Hz
  // it lies at 121.2, not 120.
  for (float octave : {0.5f, 1.f, 2.02f}) {
    const Sweep mouth{{0, 0.5f}, {seconds * 0.3f, 2.3f}, {seconds, 0.8f}};
    // The lower the voice, the larger its size: 1.725, 1.55 and about 1.19. The seed moves on with
    // each voice, so one roar uses three seeds in a row and callers must leave room between
    // theirs.
    roar.Add(Cry({seconds, Arch(seconds, pitch * octave, pitch * octave * 1.5f), mouth,
                  1.9f - 0.35f * octave, 1, 0.55f, seed++}));
  }
  return roar.Driven(4).Reverb(1.1f, 0.3f);
}

Track Grunt(int take) {
  const float pitch = 125 + 14 * float(take);
  return Cry({0.3f,
              {{0, pitch * 1.3f}, {0.3f, pitch * 0.75f}},
              {{0, 1.2f + 0.5f * float(take)}, {0.3f, 1}},
              1,
              0.3f,
              0.3f,
              uint64_t(take)}) +
         (Thump(0.2f, 150, 55) + Snap(0.07f, 600, take).At(0.6f)).At(0.9f);
}

void AddLines(Shelf& shelf, const std::string& name, Speaker speaker,
              std::vector<std::string> lines) {
  // The lambda copies the speaker and the lines, since both are parameters that end with this
  // call. Takes count from 1 and the vector from 0, hence `take - 1`.
  AddTakes(shelf, name, int(lines.size()), kSpeech,
           [=](int take) { return OverRadio(Speak(speaker, lines[take - 1])); });
}

}  // namespace

void StockVoices(Shelf& shelf) {
  AddTakes(shelf, "zombie_groan", 6, {.peak = 0.6f, .narrow = true}, Groan);
  AddTakes(shelf, "zombie_attack", 4, {.peak = 0.7f, .narrow = true}, Snarl);
  AddTakes(shelf, "zombie_death", 4, {.peak = 0.65f, .narrow = true}, DeathRattle);
  // The takes grow longer and deeper: 75 Hz for 1.5 seconds, 66 for 1.8 and 57 for 2.1. Seeds of
  // 10, 20 and 30 leave room for the three that Roar uses.
  AddTakes(shelf, "boss_roar", 3, {.peak = 0.95f, .narrow = true}, [](int take) {
    return Roar(1.2f + 0.3f * float(take), 84 - 9 * float(take), 10 * take);
  });
  AddSound(shelf, "boss_death", {.peak = 0.95f, .narrow = true}, [] {
    // The filter goes on closing until 3.5 seconds, past the 3.2 second cry, so it also darkens
    // the start of the reverb's tail.
    return Roar(3.2f, 62, 50).LowPass({{0, 5000}, {3.5f, 300}});
  });
  AddSound(shelf, "bat_screech", {.peak = 0.5f}, [] {
    return Cry({0.6f, Arch(0.6f, 750, 1250), {{0, 3}, {0.3f, 4}, {0.6f, 2.5f}}, 0.6f, 0.5f, 0.3f})
        .Driven(3)
        .Reverb(0.5f, 0.2f);
  });
  AddTakes(shelf, "player_hurt", 3, {.peak = 0.8f, .narrow = true}, Grunt);

  AddLines(shelf, "voice_grenade", Speaker::Hero,
           {"Grenade out!", "Heads down!", "Share this between you."});
  AddLines(shelf, "voice_medkit", Speaker::Hero,
           {"That will hold.", "Patched up.", "Back in the fight."});
  AddLines(shelf, "voice_low_health", Speaker::Driver,
           {"You're bleeding! Use a med kit!", "Stay with me back there!",
            "They're tearing you apart!"});
  AddSound(shelf, "voice_mercenary_down", kSpeech,
           [] { return OverRadio(Speak(Speaker::Driver, "Your gunner is down!")); });

  // Maps are numbered from 1 in the order of kSpokenLines, so reordering that list changes which
  // lines a name such as voice_intro_1 stands for.
  int map = 0;
  for (const auto& [intro, outro] : game::scenes::kSpokenLines) {
    ++map;
    AddLines(shelf, fmt::format("voice_intro_{}", map), Speaker::Driver,
             {intro.begin(), intro.end()});
    AddLines(shelf, fmt::format("voice_outro_{}", map), Speaker::Hero,
             {outro.begin(), outro.end()});
  }
}

}  // namespace art::sound
