/*
 * Reads whole files, replaces them by way of a draft, and makes temporary folders that last as
 * long as their object.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  // Fails for anything but a regular file, so that a pipe is never opened and waited on.
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // Fails if the file has shrunk since it was measured. An empty file gives an empty string, not
  // nothing.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  // The draft lies beside the target, so the rename stays within one file system and can replace
  // the file in one step.
  const fs::path draft = fs::path(path) += ".new";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  // Closing has flushed the last bytes, so a late write error shows here, before the old file is
  // touched.
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;

  fs::remove(draft, error);
  return false;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "corbask-XXXXXX";
  // Writes the chosen name over the X's, so the string then holds the real path.
  if (!mkdtemp(name.data())) {
    throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
  }
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform
