/*
 * Draws a small spectrogram of every sound in the assets folder. Spectrogram asks Level for the
 * strength of one pitch at one moment for each pixel, and turns the answer into a colour.
 */
#include <complex>
#include <set>

#include "engine/assets/sound.h"
#include "platform/resources.h"
#include "tools/sheets/sheet.h"

namespace sheets {
namespace {

constexpr int kWidth = 190;
constexpr int kHeight = 96;
constexpr int kWindow = 768;
constexpr float kLowest = 50;
constexpr float kHighest = 16000;
constexpr float kRangeDecibels = 80;

/// How much of one pitch there is in the window of the first channel that begins at `frame`.
float Level(const engine::Sound& sound, size_t frame, float hertz) {
  const auto turn = std::polar(1.f, 2 * engine::kPi * hertz / float(sound.rate));
  std::complex<float> phase = 1, sum = 0;
  for (size_t i = 0; i < kWindow && (frame + i) * sound.channels < sound.samples.size(); ++i) {
    const float along = float(i) / kWindow;
    // The taper is 0 at both ends and 1 in the middle, which keeps the window's cut edges from
    // showing up as false pitches.
    const float taper = 16 * along * along * (1 - along) * (1 - along);
    sum += (phase *= turn) * taper * float(sound.samples[(frame + i) * sound.channels]);
  }
  // Scaled so that a steady full-strength tone gives roughly 1.
  return std::abs(sum) * 4 / (kWindow * INT16_MAX);
}

/// Time runs to the right and pitch upward, in octaves.
engine::Image Spectrogram(const engine::Sound& sound) {
  engine::Image image(kWidth, kHeight, {0, 0, 0, 255});
  for (int y = 0; y < kHeight; ++y) {
    // Equal steps in y are equal ratios of pitch: row 0 is 16000 Hz and row 48 about 894.
    const float hertz = kHighest * std::pow(kLowest / kHighest, float(y) / kHeight);
    // Pitches from half the sample rate up can't be told apart from lower ones, so those rows stay
    // black.
    for (int x = 0; x < kWidth && hertz < float(sound.rate) / 2; ++x) {
      const size_t frame = sound.samples.size() / sound.channels * x / kWidth;
      // Level 1 gives heat 1 and -80 decibels gives 0. The tiny addend keeps silence from reaching
      // the logarithm as zero.
      const float heat = 1 + 20 * std::log10(Level(sound, frame, hertz) + 1e-9f) / kRangeDecibels;
      const engine::Vec4 glow(heat * 2 - 0.1f, heat * 2.5f - 1.2f,
                              0.7f - std::abs(heat - 0.3f) * 2.3f, 1);
      image.At(x, y) = glm::clamp(glow, 0.f, 1.f) * 255.f;
    }
  }
  return image;
}

const Sheet kSpectrograms("spectrograms", [] {
  std::set<std::string> names;
  for (const auto& file :
       std::filesystem::directory_iterator(platform::ProgramFolder() / "assets/sound")) {
    // The set sorts the names, as a directory is listed in no fixed order.
    names.insert(file.path().stem());
  }
  std::vector<art::studio::Tile> tiles;
  for (const std::string& name : names)
    tiles.push_back({name, Spectrogram(engine::ReadSound("sound/" + name))});
  return art::studio::Grid(tiles, 12);
});

}  // namespace
}  // namespace sheets
