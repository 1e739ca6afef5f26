#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The gain of the whole mix, which brings a battle to about -16 LUFS. Sounds are baked with room
/// for it: none peaks above kLoudestSample, which the mix turns into 2 dB under full scale.
inline constexpr float kMixGain = 1.9f;
inline constexpr float kLoudestSample = 0.42f;

struct Sound {
  int rate = 44100;
  int channels = 1;
  /// Interleaved.
  std::vector<int16_t> samples;

  float Seconds() const { return float(samples.size()) / float(rate * channels); }
};

/// A baked sound as its header describes it, which is all that playing it needs until it is heard.
struct BakedSound {
  std::string name;
  int rate = 44100;
  int channels = 1;
  size_t frames = 0;

  float Seconds() const { return float(frames) / float(rate); }
};

/// A baked sound such as "sound/coins", whose header is read once and kept. One that is missing or
/// damaged is silence, and is named once on standard error.
const BakedSound& FindSound(std::string_view name);

/// Its samples too, read each time and never kept; likewise silence if they cannot be read.
Sound ReadSound(std::string_view name);

/// Reads a sound a piece at a time, for a player that holds only a moment of a long one. A sound
/// that cannot be read gives silence, and is named once, as for ReadSound.
class SoundReader {
 public:
  explicit SoundReader(const BakedSound& sound);

  /// Goes on from `frame`, counted from the start; past the end, from the end.
  void SeekTo(size_t frame);
  /// Fills `samples` with what follows, interleaved, going on from the start after the end if
  /// `loops`. Returns how many it filled, fewer only at the end of a sound that does not loop.
  size_t Read(std::span<int16_t> samples, bool loops);

 private:
  std::ifstream in_;
  size_t channels_ = 1;
  /// In samples, not frames.
  size_t length_ = 0, next_ = 0;
};

/// Throws when it fails.
void WriteWav(const Sound& sound, const std::filesystem::path& file);

}  // namespace engine
