/*
 * Turns text into a track with the Flite synthesiser, and makes speech sound as if it came over a
 * radio. Speak takes one caller at a time, as recipes may run on several threads.
 */
#include <cstdlib>
#include <mutex>

#include <flite/flite.h>

#include "art/workshop/sound/sources.h"

extern "C" cst_voice* register_cmu_us_rms(const char* folder);
extern "C" cst_voice* register_cmu_us_awb(const char* folder);

namespace art::sound {

Track Speak(Speaker speaker, const std::string& text) {
  // The synthesiser keeps global state and draws from rand().
  static std::mutex oneAtATime;
  const std::scoped_lock lock(oneAtATime);
  // Starting from the same seed on each call keeps a line from depending on what was spoken before
  // it.
  std::srand(1);

  cst_voice* voice =
      speaker == Speaker::Hero ? register_cmu_us_rms(nullptr) : register_cmu_us_awb(nullptr);
  feat_set_float(voice->features, "duration_stretch", 0.9f);
  cst_wave* wave = flite_text_to_wave(text.c_str(), voice);
  Track speech;
  speech.samples.assign(wave->samples, wave->samples + wave->num_samples);
  // Playing at this ratio converts the rate: a wave at a third of kRate gets three times the
  // samples and keeps its pitch. It has to be read before the wave is deleted.
  const float slower = float(wave->sample_rate) / kRate;
  delete_wave(wave);
  return speech.Faster(slower).LowPass(7000).At(1);
}

Track OverRadio(const Track& speech) {
  const Track squelch = Noise(0.07f, 7).Swell(0.004f, 0.02f).At(0.3f);
  const Track hiss =
      Noise(speech.Seconds(), 8).Shaped(Wander(speech.Seconds(), 6, 0.006f, 0.02f, 9));
  // The speech is brought to a peak of 1 first, so a quiet line distorts as much as a loud one.
  // The closing squelch overlaps its last 0.05 s.
  const Track signal = squelch + speech.HighPass(330).At(1).Driven(2.2f) + hiss +
                       squelch.Late(speech.Seconds() - 0.05f);
  return signal.HighPass(300).LowPass(3600, 1.3f).LowPass(4500).At(1);
}

}  // namespace art::sound
