#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

struct Sound {
  int rate = 44100;
  int channels = 1;
  /// Interleaved.
  std::vector<int16_t> samples;

  float Seconds() const { return float(samples.size()) / float(rate * channels); }
};

/// A baked sound such as "sound/coins", read once and kept. Throws if it is missing or damaged.
const Sound& LoadSound(std::string_view name);

/// Throws when it fails.
void WriteWav(const Sound& sound, const std::filesystem::path& file);

}  // namespace engine
