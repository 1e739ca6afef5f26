#include <cstdint>
#include <cstdlib>

#include "platform/files.h"
#include "platform/save/save_file.h"

/// The input is a list of damages to a good save, three bytes each: a place and what to put there.
/// An odd byte at the end cuts the file short. The save then reads as it was, or not at all.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::SaveFile;
  static const platform::TemporaryFolder folder;
  static const auto path = folder.Path() / "save.db";
  static const platform::SavedValues values = {
      {"Gold", 25}, {"Heat", 0.5f}, {"LastLogin", "2026-03-02 00:00:00"}, {"Silver", 1200}};
  static const std::string good = (SaveFile::Create(path, values), *platform::ReadFile(path));

  std::string bytes = good;
  for (; size >= 3; data += 3, size -= 3) bytes[(data[0] << 8 | data[1]) % bytes.size()] = data[2];
  if (size == 1) bytes.resize(bytes.size() * data[0] / 256);
  platform::WriteFile(path, bytes);

  const auto read = SaveFile::Read(path);
  if (read && *read != values) std::abort();
  return 0;
}
