/*
 * Writes a shelf's list of sizes, checksums and names, and reads it back to hold the files to it.
 * Writer and reader build the seal with the same function, so a list passes only if it is byte for
 * byte what its lines would be sealed to. A message means failure and an empty optional means
 * success throughout. Nothing is remembered between calls, so each check reads the files again in
 * full.
 */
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

/// The last line of a list seals the lines above it, so that a list that has lost lines, or all of
/// them, is itself a damaged file.
std::string Sealed(const std::string& lines) {
  // A list with no lines still gets a seal, "sealed 00000000".
  return lines + fmt::format("sealed {:08x}\n", ChecksumOf(lines));
}

/// Fills `entries` from a shelf's list, or says why the list cannot be trusted.
std::optional<std::string> ReadList(const fs::path& shelf, std::vector<Entry>& entries) {
  const fs::path file = shelf / kListName;
  const std::optional<std::string> list = platform::ReadFile(file);
  if (!list) return Damage(file, "missing");
  // The search runs from the end because a file's name might contain the same word.
  const size_t seal = list->rfind("sealed ");
  if (seal == std::string::npos || *list != Sealed(list->substr(0, seal))) {
    return Damage(file, "damaged");
  }
  std::istringstream lines(list->substr(0, seal));
  // The line "12 0000abcd a b.png" gives size 12, checksum 0xabcd and the name "a b.png". The hex
  // setting sticks to the stream, so it is undone before the next size is read, and getline keeps
  // spaces within names.
  for (Entry entry; lines >> entry.size >> std::hex >> entry.checksum >> std::dec &&
                    std::getline(lines >> std::ws, entry.name);) {
    entries.push_back(std::move(entry));
  }
  // After the last line the loop ends at the end of the text; a line that does not parse stops it
  // earlier.
  if (!lines.eof()) return Damage(file, "damaged");
  return std::nullopt;
}

}  // namespace

void WriteContents(const fs::path& shelf) {
  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(shelf)) {
    if (item.is_regular_file() && item.path().filename() != kListName) files.push_back(item.path());
  }
  // Folders are walked in no fixed order, so sorting makes the same files give the same list.
  std::ranges::sort(files);
  std::string list;
  for (const fs::path& file : files) {
    // A file that cannot be read throws here, before any list is written.
    const std::string bytes = platform::ReadFile(file).value();
    list += fmt::format("{} {:08x} {}\n", bytes.size(), ChecksumOf(bytes),
                        file.lexically_relative(shelf).generic_string());
  }
  if (!platform::WriteFile(shelf / kListName, Sealed(list))) {
    throw std::runtime_error("cannot write " + (shelf / kListName).string());
  }
}

std::optional<std::string> FindDamage(const fs::path& shelf, bool withSounds) {
  std::vector<Entry> entries;
  if (auto damage = ReadList(shelf, entries)) return damage;
  for (const Entry& entry : entries) {
    if (!withSounds && entry.name.ends_with(".wav")) continue;
    const fs::path file = shelf / entry.name;
    const std::optional<std::string> bytes = platform::ReadFile(file);
    if (!bytes) return Damage(file, "missing");
    // The size is compared first, which spares the checksum when it already differs.
    if (bytes->size() != entry.size || ChecksumOf(*bytes) != entry.checksum) {
      return Damage(file, "damaged");
    }
  }
  return std::nullopt;
}

std::vector<std::string> ListedFiles(const fs::path& shelf) {
  std::vector<Entry> entries;
  // A returned message means the list failed, and entries read before that point are dropped.
  if (ReadList(shelf, entries)) return {};
  std::vector<std::string> names;
  for (Entry& entry : entries) names.push_back(std::move(entry.name));
  return names;
}

void ForgetContents(const fs::path& shelf) {
  // Taking the error code keeps a shelf that has no list yet from throwing.
  std::error_code missing;
  fs::remove(shelf / kListName, missing);
}

std::optional<std::string> FindDamagedAsset(const fs::path& assets) {
  for (const char* shelf : kShelves) {
    if (auto damage = FindDamage(assets / shelf, false)) return damage;
  }
  return std::nullopt;
}

}  // namespace engine
