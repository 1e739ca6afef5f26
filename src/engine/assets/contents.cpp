#include "engine/assets/contents.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <zlib.h>

#include "platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListName = "contents.txt";
/// Every folder of the art that the game reads.
constexpr const char* kShelves[] = {"arsenal",  "cast",   "effects", "gallery", "kit",
                                    "pictures", "places", "props",   "sound"};

struct Entry {
  uintmax_t size = 0;
  unsigned long checksum = 0;
  std::string name;
};

unsigned long ChecksumOf(const std::string& bytes) {
  const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
  return crc32_z(crc32_z(0, nullptr, 0), data, bytes.size());
}

std::string Damage(const fs::path& file, const char* what) {
  return fmt::format("The game's file {} is {}. Rebuilding the game mends it.", file.string(),
                     what);
}

}  // namespace

void WriteContents(const fs::path& shelf) {
  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(shelf)) {
    if (item.is_regular_file() && item.path().filename() != kListName) files.push_back(item.path());
  }
  std::ranges::sort(files);
  std::string list;
  for (const fs::path& file : files) {
    const std::string bytes = platform::ReadFile(file).value();
    list += fmt::format("{} {:08x} {}\n", bytes.size(), ChecksumOf(bytes),
                        file.lexically_relative(shelf).generic_string());
  }
  if (!platform::WriteFile(shelf / kListName, list)) {
    throw std::runtime_error("cannot write " + (shelf / kListName).string());
  }
}

std::optional<std::string> FindDamage(const fs::path& shelf, bool withSounds) {
  const std::optional<std::string> list = platform::ReadFile(shelf / kListName);
  if (!list) return Damage(shelf / kListName, "missing");
  std::istringstream lines(*list);
  for (Entry entry; lines >> entry.size >> std::hex >> entry.checksum >> std::dec &&
                    std::getline(lines >> std::ws, entry.name);) {
    if (!withSounds && entry.name.ends_with(".wav")) continue;
    const fs::path file = shelf / entry.name;
    const std::optional<std::string> bytes = platform::ReadFile(file);
    if (!bytes) return Damage(file, "missing");
    if (bytes->size() != entry.size || ChecksumOf(*bytes) != entry.checksum) {
      return Damage(file, "damaged");
    }
  }
  if (!lines.eof()) return Damage(shelf / kListName, "damaged");
  return std::nullopt;
}

std::optional<std::string> FindDamagedAsset(const fs::path& assets) {
  for (const char* shelf : kShelves) {
    if (auto damage = FindDamage(assets / shelf, false)) return damage;
  }
  return std::nullopt;
}

}  // namespace engine
