#include "engine/assets/sound.h"

#include <array>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/resources.h"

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

Sound ReadSound(std::string_view name) {
  const auto bytes =
      platform::ReadFile(platform::ProgramFolder() / fmt::format("assets/{}.wav", name));
  WavHeader header;
  const bool hasHeader = bytes && bytes->size() > sizeof header;
  if (hasHeader) std::memcpy(&header, bytes->data(), sizeof header);
  const bool isWhole =
      hasHeader && (header.channels == 1 || header.channels == 2) && header.rate > 0 &&
      header == HeaderFor(header.rate, header.channels, bytes->size() - sizeof header);
  if (!isWhole)
    throw std::runtime_error(fmt::format("the sound \"{}\" is missing or damaged", name));

  Sound sound{int(header.rate), header.channels, std::vector<int16_t>(header.dataBytes / 2)};
  std::memcpy(sound.samples.data(), bytes->data() + sizeof header, sound.samples.size() * 2);
  return sound;
}

}  // namespace

const Sound& LoadSound(std::string_view name) {
  static std::map<std::string, Sound, std::less<>> sounds;
  const auto found = sounds.find(name);
  return (found != sounds.end() ? found : sounds.emplace(name, ReadSound(name)).first)->second;
}

void WriteWav(const Sound& sound, const std::filesystem::path& file) {
  const WavHeader header = HeaderFor(sound.rate, sound.channels, sound.samples.size() * 2);
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(sound.samples.data()), header.dataBytes);
  if (!platform::WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
