#pragma once

#include <string_view>

#include "art/workshop/sound/track.h"

namespace art::sound {

/// Plays one note, held for `seconds`.
using Instrument = Track (*)(float hertz, float seconds);

Track Accordion(float hertz, float seconds);
Track Strings(float hertz, float seconds);
Track ShortBow(float hertz, float seconds);
Track Horn(float hertz, float seconds);
Track Guitar(float hertz, float seconds);
Track Bell(float hertz, float seconds);

Track BassDrum();
Track Tom(float hertz);
Track Snare(uint64_t seed);
Track Cymbal(float seconds);

/// Plays notes written as "D4:2 F#4 Bb3:0.5 -:3 D3+F3+A3": a pitch, a chord or a rest, then its
/// length in beats, which stays until another is given. A "|" only helps the eye.
Track Play(Instrument instrument, float secondsPerBeat, std::string_view notes);

}  // namespace art::sound
