#include "engine/assets/sound.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/assets/asset_folder.h"
#include "platform/files.h"

namespace engine {
namespace {

/// The plainest form of a WAV file's header: 16-bit PCM, with the samples straight after it.
struct WavHeader {
  using Tag = std::array<char, 4>;

  Tag riff{'R', 'I', 'F', 'F'};
  uint32_t riffBytes = 0;
  Tag wave{'W', 'A', 'V', 'E'};
  Tag format{'f', 'm', 't', ' '};
  uint32_t formatBytes = 16;
  uint16_t encoding = 1;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t bytesPerFrame = 0;
  uint16_t bitsPerSample = 16;
  Tag data{'d', 'a', 't', 'a'};
  uint32_t dataBytes = 0;

  bool operator==(const WavHeader&) const = default;
};
static_assert(sizeof(WavHeader) == 44);

WavHeader HeaderFor(uint32_t rate, uint16_t channels, size_t dataBytes) {
  return {.riffBytes = uint32_t(sizeof(WavHeader) - 8 + dataBytes),
          .channels = channels,
          .rate = rate,
          .bytesPerSecond = rate * channels * 2,
          .bytesPerFrame = uint16_t(channels * 2),
          .dataBytes = uint32_t(dataBytes)};
}

std::filesystem::path FileOf(std::string_view name) { return (AssetFolder() / name) += ".wav"; }

std::runtime_error Damaged(std::string_view name) {
  return std::runtime_error(fmt::format("The sound \"{}\" is missing or damaged", name));
}

/// `header` starts a file of `bytes`; it is null if the file is shorter or missing.
void RequireWhole(std::string_view name, const WavHeader* header, uintmax_t bytes) {
  const bool isWhole = header && (header->channels == 1 || header->channels == 2) &&
                       header->rate > 0 &&
                       *header == HeaderFor(header->rate, header->channels, bytes - sizeof *header);
  if (!isWhole) throw Damaged(name);
}

/// Opens nothing but a regular file: a pipe would hold the game until something wrote to it.
/// Leaves `in` just past the header.
WavHeader OpenWhole(std::string_view name, std::ifstream& in) {
  const std::filesystem::path file = FileOf(name);
  // Fails for anything but a regular file.
  std::error_code notRegular;
  const uintmax_t bytes = std::filesystem::file_size(file, notRegular);
  WavHeader header;
  bool hasHeader = false;
  if (!notRegular && bytes > sizeof header) {
    in.open(file, std::ios::binary);
    hasHeader = bool(in.read(reinterpret_cast<char*>(&header), sizeof header));
  }
  RequireWhole(name, hasHeader ? &header : nullptr, bytes);
  return header;
}

BakedSound ReadHeader(std::string_view name) {
  std::ifstream in;
  const WavHeader header = OpenWhole(name, in);
  return {std::string(name), int(header.rate), header.channels,
          header.dataBytes / header.bytesPerFrame};
}

/// Straight into the samples: a long sound is read without a second copy of it.
Sound ReadSamples(std::string_view name) {
  std::ifstream in;
  const WavHeader header = OpenWhole(name, in);
  Sound sound{int(header.rate), header.channels, std::vector<int16_t>(header.dataBytes / 2)};
  if (!in.read(reinterpret_cast<char*>(sound.samples.data()), std::streamsize(header.dataBytes)))
    throw Damaged(name);
  return sound;
}

void TellSilent(std::string_view name, const std::runtime_error& error) {
  static std::set<std::string, std::less<>> told;
  if (told.emplace(name).second) std::fprintf(stderr, "%s, so it plays as silence\n", error.what());
}

/// A sound is not worth stopping the game for. Each one that fails is named once.
template <typename Read>
auto OrSilence(std::string_view name, Read read, decltype(read(name)) silence) {
  try {
    return read(name);
  } catch (const std::runtime_error& error) {
    TellSilent(name, error);
    return silence;
  }
}

}  // namespace

const BakedSound& FindSound(std::string_view name) {
  static std::map<std::string, BakedSound, std::less<>> sounds;
  auto found = sounds.find(name);
  if (found == sounds.end()) {
    found = sounds.emplace(name, OrSilence(name, ReadHeader, {.name = std::string(name)})).first;
  }
  return found->second;
}

Sound ReadSound(std::string_view name) {
  // One frame, for a player that wants something to play.
  return OrSilence(name, ReadSamples, {.samples = {0}});
}

SoundReader::SoundReader(const BakedSound& sound) : channels_(size_t(sound.channels)) {
  try {
    const WavHeader header = OpenWhole(sound.name, in_);
    length_ = header.dataBytes / 2;
  } catch (const std::runtime_error& error) {
    TellSilent(sound.name, error);
  }
}

void SoundReader::SeekTo(size_t frame) {
  next_ = std::min(frame * channels_, length_);
  in_.clear();
  in_.seekg(std::streamoff(sizeof(WavHeader) + next_ * 2));
}

size_t SoundReader::Read(std::span<int16_t> samples, bool loops) {
  size_t filled = 0;
  while (filled < samples.size() && length_ > 0) {
    if (next_ == length_) {
      if (!loops) break;
      SeekTo(0);
    }
    const size_t count = std::min(samples.size() - filled, length_ - next_);
    // A file cut short since its header was read plays on as silence.
    if (!in_.read(reinterpret_cast<char*>(&samples[filled]), std::streamsize(count * 2)))
      std::fill_n(&samples[filled], count, int16_t{0});
    filled += count;
    next_ += count;
  }
  return filled;
}

void WriteWav(const Sound& sound, const std::filesystem::path& file) {
  const WavHeader header = HeaderFor(sound.rate, sound.channels, sound.samples.size() * 2);
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(sound.samples.data()), header.dataBytes);
  if (!platform::WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
