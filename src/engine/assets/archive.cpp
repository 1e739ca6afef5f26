/*
 * Packs values into one byte string and unpacks them again in the same order. A file is the kind,
 * the unpacked length and then a zlib stream. Reading unpacks the whole file in the constructor,
 * after which each transfer moves `position_` forward; writing only appends. Lengths from a file
 * are checked before memory is set aside for them.
 */
#include "engine/assets/archive.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

#include <zlib.h>

#include "platform/files.h"

namespace engine {
namespace {

/// Deflate shrinks nothing by more, so a file that claims to has a damaged length.
constexpr size_t kGreatestCompression = 1032;

void RequireSound(bool sound) {
  if (!sound) throw std::runtime_error("damaged");
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::optional<std::string> bytes = platform::ReadFile(file);
  if (!bytes) throw std::runtime_error("missing");
  return std::move(*bytes);
}

Bytef* Raw(std::string& bytes) { return reinterpret_cast<Bytef*>(bytes.data()); }
const Bytef* Raw(const std::string& bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

}  // namespace

Archive::Archive(const std::filesystem::path& file, std::string_view kind) : reading_(true) {
  const std::string stored = ReadWhole(file);
  uint32_t length = 0;
  const size_t header = kind.size() + sizeof length;
  // At least one byte must follow the header.
  RequireSound(stored.size() > header && stored.starts_with(kind));
  std::memcpy(&length, stored.data() + kind.size(), sizeof length);
  // A file of 100 bytes may claim at most 103200, so a damaged length cannot ask for gigabytes
  // below.
  RequireSound(length <= stored.size() * kGreatestCompression);

  bytes_.resize(length);
  uLongf unpacked = length;
  const int status =
      uncompress(Raw(bytes_), &unpacked, Raw(stored) + header, stored.size() - header);
  // `unpacked` now holds the size really produced, so a stream that comes out shorter than its
  // length is refused too.
  RequireSound(status == Z_OK && unpacked == length);
}

void Archive::Save(const std::filesystem::path& file, std::string_view kind) const {
  uLongf packedSize = compressBound(bytes_.size());
  std::string packed(packedSize, '\0');
  const int status = compress(Raw(packed), &packedSize, Raw(bytes_), bytes_.size());

  const auto length = uint32_t(bytes_.size());
  std::ofstream out(file, std::ios::binary);
  out << kind;
  out.write(reinterpret_cast<const char*>(&length), sizeof length);
  out.write(packed.data(), std::streamsize(packedSize));
  // Flushing here brings out write errors that the stream's destructor would swallow.
  if (status != Z_OK || !out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void Archive::Transfer(bool& value) {
  // A bool goes through a whole byte, because copying a byte other than 0 or 1 into a bool is
  // undefined.
  uint8_t byte = value;
  Transfer(byte);
  value = byte != 0;
}

size_t Archive::TransferCount(size_t count, size_t bytesEach) {
  auto stored = uint32_t(count);
  Transfer(stored);
  // The caller resizes to this count, so it is checked first: 10 elements of 4 bytes need 40 bytes
  // still unread.
  RequireSound(!reading_ || stored * bytesEach <= bytes_.size() - position_);
  return stored;
}

void Archive::TransferBytes(void* data, size_t size) {
  if (!reading_) {
    bytes_.append(static_cast<const char*>(data), size);
    return;
  }
  // `position_` never passes the end, so the subtraction cannot wrap.
  RequireSound(size <= bytes_.size() - position_);
  std::memcpy(data, bytes_.data() + position_, size);
  position_ += size;
}

}  // namespace engine
